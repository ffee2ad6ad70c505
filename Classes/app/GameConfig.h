#pragma once

#include <cstdint>
#include <string>

/// The keys and addresses that a build is given in the asset "config.json".
struct GameConfig {
    /// Scrambles the save files. With another key no existing save can be read.
    std::string saveKey;
    /// Sixteen characters, for the block cipher.
    std::string cipherKey;
    /// Where newer stage tables come from; no "/" at its end.
    std::string contentServer;

    /// The host turns test mode on by answering the option "test" with this.
    std::string testAccessCode;
    std::string testConfigServer;
    std::string testInviteServer;
    std::string testInviteOverseasServer;

    /// The five letters that end a scrambled stage table, and the byte that hides them.
    std::string tableTag;
    std::uint8_t tableMask = 0;
};

/// Read at first use; safe on any thread.
const GameConfig& gameConfig();
