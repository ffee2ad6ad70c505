#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node of the window's size, placed by its lower left corner but scaled about its centre.
/// It blocks no touch unless it asks for them.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color, int opacity) { return make<ColorLayer>(color, opacity); }
    static ColorLayer* create(Color color, int opacity, Size size);
    ColorLayer(Color color, int opacity);

protected:
    void draw(Canvas& canvas, const Pen& pen) override;
};

/// The root of one screen.
class Scene : public Layer {
public:
    /// A scene holding the screen's layer.
    static Scene* create(Node* layer = nullptr);

    /// The scene's first child, if it has one and that is a `T`.
    template <class T = Node>
    T* firstChild() const {
        return getChildren().empty() ? nullptr : dynamic_cast<T*>(getChildren().front().get());
    }
};

}  // namespace engine
