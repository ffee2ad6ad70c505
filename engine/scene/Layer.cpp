/*
 * Builds layers of the window's size, fills a colour layer with a white texture tinted by the pen,
 * and wraps a node in a scene.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setContentSize(winSize());
    setAnchorPoint(anchor::kCenter);
    setPlacedByCorner(true);
}

ColorLayer* ColorLayer::create(Color color, int opacity, Size size) {
    // This overload leaves the layer at the window's size, so the size is replaced afterwards.
    ColorLayer* const layer = create(color, opacity);
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color color, int opacity) {
    setColor(color);
    setOpacity(opacity);
}

void ColorLayer::draw(Canvas& canvas, const Pen& pen) {
    canvas.rect(pen, textures::white(), {{0, 0}, getContentSize()}, {0, 0, 1, 1});
}

Scene* Scene::create(Node* layer) {
    auto* const scene = make<Scene>();
    scene->addChild(layer);
    return scene;
}

}  // namespace engine
