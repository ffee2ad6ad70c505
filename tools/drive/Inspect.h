#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace drive {

/// The nodes of the running scene and of the host's overlay that are not hidden, in drawing order.
std::vector<engine::Node*> unhiddenNodes();

/// Those of them that are neither outside the frame nor a picture or text faded to nothing.
std::vector<engine::Node*> visibleNodes();

/// In pixels of the frame, from its top left.
engine::Rect boxInFrame(const engine::Node& node);

/// The first picture or text that the node or one of its shown descendants shows, in drawing order.
std::string nameOf(engine::Node& node);

/// Without its namespace.
std::string className(const engine::Node& node);

}  // namespace drive
