/*
 * Gives a root node the design size and, once enabled, routes touch and key events to its virtual
 * handlers.
 */
#include "engine/Layer.h"

#include "engine/Engine.h"

namespace engine {

Layer::Layer() { setContentSize(Engine::current().director().designSize()); }

void Layer::enableTouch(bool swallow) {
    TouchListener l;
    l.swallow = swallow;
    // The captured this stays valid because the node's destructor removes its listeners.
    l.onBegan = [this](const Touch& t) { return onTouchBegan(t); };
    l.onMoved = [this](const Touch& t) { onTouchMoved(t); };
    l.onEnded = [this](const Touch& t) { onTouchEnded(t); };
    addTouchListener(std::move(l));
}

void Layer::enableKeys() {
    setKeyReleasedHandler([this](int code) { onKeyReleased(code); });
}

}  // namespace engine
