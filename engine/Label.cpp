/*
 * Keeps a text node's content size matched to its string, measuring at construction and after each
 * setString.
 */
#include "engine/Label.h"

#include "engine/Engine.h"
#include "engine/JsonWriter.h"

namespace engine {

Label::Label(std::string text, std::string font, float fontSize)
    : text_(std::move(text)), font_(std::move(font)), fontSize_(fontSize) {
    setAnchorPoint({0.5f, 0.5f});
    measure();
}

void Label::setString(std::string text) {
    text_ = std::move(text);
    measure();
}

void Label::measure() {
    const TextMeasure& m = engine().textMeasure();
    // Without a measuring function the size is an estimate; either way it feeds the anchor offset
    // and bounding box.
    setContentSize(m ? m(text_, font_, fontSize_) : estimateTextSize(text_, fontSize_));
}

void Label::describe(JsonWriter& w) const {
    w.field("text", text_);
    w.field("font", font_);
}

}  // namespace engine
