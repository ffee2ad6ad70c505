/*
 * Turns one line of text into one line of JSON. The line is trimmed and split into a name and its
 * arguments, the name picks a handler from a table, and the handler checks the arguments, acts on
 * the driver and returns an object to be written. Arguments that cannot be parsed give an object
 * with an "error" member before the driver is touched. Only the protocol's quit flag and the
 * driver itself carry state from one line to the next.
 */
#include "tools/drive/Protocol.h"

#include <json/json.h>

#include <charconv>

#include "app/Prelude.h"
#include "tools/drive/Inspect.h"
#include "tools/drive/Screens.h"

namespace drive {
namespace {

using Answer = Json::Value;
/// Is given the rest of the line.
using Command = std::function<Answer(Driver&, std::string_view)>;

constexpr std::string_view kBlanks = " \t\r";
constexpr double kLongestWait = 1e7;
constexpr float kFarthestPixel = 1e5;
constexpr int kDecimals = 3;

// An empty object, so success without data is written as {} and not as null.
Answer done() {
    return Json::objectValue;
}

// A default Json::Value is null and turns into an object with its first key.
Answer objectWith(const char* key, Json::Value value) {
    Answer answer;
    answer[key] = std::move(value);
    return answer;
}

Answer error(const std::string& reason) {
    return objectWith("error", reason);
}

template <class Items, class Describe = std::identity>
Json::Value listOf(const Items& items, Describe describe = {}) {
    // Starting from an array makes an empty list come out as [] and not as null. std::invoke lets
    // `describe` be a function or a pointer to a member.
    Json::Value list = Json::arrayValue;
    for (const auto& item : items) list.append(std::invoke(describe, item));
    return list;
}

std::string_view trimmed(std::string_view text) {
    // For text of blanks alone the search finds nothing and std::min cuts at the end. The second
    // search then gives npos, and npos + 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// The first word, and what follows it.
std::pair<std::string_view, std::string_view> splitWord(std::string_view text) {
    // "tap  3 4" splits into "tap" and "3 4". Without a blank the whole text is the first word and
    // the second part is empty.
    const auto end = std::min(text.find_first_of(kBlanks), text.size());
    return {text.substr(0, end), trimmed(text.substr(end))};
}

template <class T>
std::optional<T> numberIn(std::string_view text, T lowest, T highest) {
    T number{};
    const auto [end, failure] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be the number: "12px" stops before the end and is refused, as is empty
    // text. Both bounds are allowed values, and a NaN fails the comparisons.
    if (failure == std::errc() && end == text.end() && number >= lowest && number <= highest) return number;
    return std::nullopt;
}

Answer wait(Driver& driver, std::string_view argument) {
    const auto seconds = numberIn(argument, 0.0, kLongestWait);
    if (!seconds) return error("expected a number of seconds");
    driver.wait(*seconds);
    return done();
}

// Makes one command out of a pointer to a member, so the touch commands share the same checks. For
// "10 20 30" the second part is "20 30", which is no number, so extra words are refused.
Command touch(void (Driver::*act)(Vec2)) {
    return [act](Driver& driver, std::string_view arguments) {
        const auto [first, second] = splitWord(arguments);
        const auto x = numberIn(first, -kFarthestPixel, kFarthestPixel);
        const auto y = numberIn(second, -kFarthestPixel, kFarthestPixel);
        if (!x || !y) return error("expected X and Y in pixels");
        (driver.*act)({*x, *y});
        return done();
    };
}

Answer key(Driver& driver, std::string_view name) {
    if (name != "back" && name != "menu") return error("expected back or menu");
    driver.key(name == "back" ? Key::Back : Key::Menu);
    return done();
}

Answer reply(Driver& driver, std::string_view argument) {
    // The bounds are those of int, so only text that is no integer or overflows is refused.
    const auto code = numberIn(argument, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!code) return error("expected a reply code");
    driver.reply(*code);
    return done();
}

Answer background(Driver& driver) {
    driver.background();
    return done();
}

Answer foreground(Driver& driver) {
    driver.foreground();
    return done();
}

// Being no template, this overload is preferred for a Rect. The std::array goes on to the template
// and gives [minX, minY, width, height].
Json::Value listOf(const Rect& box) {
    return listOf(std::array{box.minX(), box.minY(), box.size.width, box.size.height});
}

Json::Value describeNode(const Node* node) {
    Json::Value entry = objectWith("class", className(*node));
    entry["picture"] = node->pictureName();
    entry["text"] = node->shownText();
    entry["box"] = listOf(boxInFrame(*node));
    return entry;
}

Answer nodes(Driver&) {
    return objectWith("nodes", listOf(visibleNodes(), describeNode));
}

Json::Value describeSound(const PlayedSound& sound) {
    Json::Value entry = objectWith("file", sound.file);
    entry["pitch"] = sound.pitch;
    return entry;
}

Json::Value describeButton(const PressedButton& pressed) {
    Json::Value entry = objectWith("name", pressed.name);
    entry["box"] = listOf(pressed.box);
    return entry;
}

Answer events(Driver& driver) {
    // Takes the events and leaves the driver an empty set, so each is reported once and a second
    // call lists only what has come since.
    const Events events = std::exchange(driver.events(), {});
    Answer answer = objectWith("sounds", listOf(events.sounds, describeSound));
    answer["mailbox"] = listOf(events.mailbox);
    answer["analytics"] = listOf(events.analytics, &desktop::AnalyticsEvent::name);
    answer["buttons"] = listOf(events.buttons, describeButton);
    return answer;
}

// The rest of the line is the name, so it may contain blanks. The picture is taken before the file
// is written, and a failure of either gives its own error.
Answer shot(Driver& driver, std::string_view file) {
    if (file.empty()) return error("expected a file name");
    const auto taken = driver.shot();
    if (!taken) return error("cannot draw");
    if (!taken->picture.savePng(file)) return error(fmt::format("cannot write {}", file));
    return objectWith("draws", taken->draws);
}

Answer stats(Driver&) {
    Answer answer = objectWith("objects", Object::liveCount());
    answer["textureBytes"] = Json::UInt64{Texture::totalBytes()};
    answer["missing"] = listOf(missingResources());
    return answer;
}

Answer open(Driver& driver, std::string_view name) {
    // Without a name the command lists the names that can be opened, in the sorted order of the
    // map.
    if (name.empty()) return objectWith("screens", listOf(listedScreens(), &ScreenTable::value_type::first));
    return driver.open(std::string(name)) ? done() : error(fmt::format("cannot open {}", name));
}

// Wraps a handler that takes no arguments. A stray word is refused before the handler runs, so
// "events now" does not empty the events.
Command bare(Answer (*act)(Driver&)) {
    return [act](Driver& driver, std::string_view arguments) {
        return arguments.empty() ? act(driver) : error("expected nothing after the command");
    };
}

const std::map<std::string_view, Command> kCommands{
    {"wait", wait},
    {"down", touch(&Driver::down)},
    {"move", touch(&Driver::move)},
    {"up", touch(&Driver::up)},
    {"tap", touch(&Driver::tap)},
    {"cancel", bare([](Driver& driver) {
         driver.cancel();
         return done();
     })},
    {"key", key},
    {"background", bare(background)},
    {"foreground", bare(foreground)},
    {"reply", reply},
    {"nodes", bare(nodes)},
    {"events", bare(events)},
    {"shot", shot},
    {"stats", bare(stats)},
    {"open", open},
    {"quit", bare([](Driver&) { return done(); })},
};

std::string oneLine(const Answer& answer) {
    Json::StreamWriterBuilder format;
    format["indentation"] = "";
    // With three decimals 12.34567 is written as 12.346.
    format["precision"] = kDecimals;
    format["precisionType"] = "decimal";
    // An error may quote bytes that are not UTF-8, which only escaping keeps valid.
    format["emitUTF8"] = !answer.isMember("error");
    return Json::writeString(format, answer);
}

}  // namespace

std::string Protocol::answer(std::string_view line) {
    const auto [name, arguments] = splitWord(trimmed(line));
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) return oneLine(error(fmt::format("unknown command '{}'", name)));
    // "quit now" is refused as an error and must not end the session, hence the test for
    // arguments. Once set, the flag stays set.
    quit_ = quit_ || (name == "quit" && arguments.empty());
    return oneLine(command->second(driver_, arguments));
}

}  // namespace drive
