#pragma once
// A line of text in a font file from the resources or a system font name.

#include <memory>
#include <string>

#include "engine/Node.h"

namespace engine {

class Label final : public Node {
public:
    Label(std::string text, std::string font, float fontSize);
    static std::unique_ptr<Label> create(std::string text, std::string font, float fontSize) {
        return std::make_unique<Label>(std::move(text), std::move(font), fontSize);
    }

    void setString(std::string text);
    const std::string& string() const { return text_; }
    const std::string& font() const { return font_; }
    float fontSize() const { return fontSize_; }
    // The colour of the text is the node colour (setColor).

    const char* typeName() const override { return "Label"; }
    void describe(JsonWriter& w) const override;

private:
    void measure();
    std::string text_;
    std::string font_;
    float fontSize_;
};

}  // namespace engine
