/*
 * Edits one line of UTF-8 text by whole characters and registers the field with the Input. Typing
 * and erasing decode the text, alter it and end in `change`, the one place that calls onChange.
 * `arrange` then carries the text over to the label and the placeholder.
 */
#include "ui/InputField.h"

#include "input/Input.h"
#include "scene/Schema.h"
#include "ui/Text.h"
#include "ui/text/Utf8.h"

namespace tessaroon {

void InputField::describe(Schema<InputField>& schema) {
    schema.field("text", &InputField::text);
    schema.field("limit", &InputField::limit);
    schema.field("onChange", &InputField::onChange);
    schema.field("onSubmit", &InputField::onSubmit);
    schema.field("label", &InputField::label);
    schema.field("placeholder", &InputField::placeholder);
    schema.method("submit", &InputField::submit);
}

void InputField::type(const std::string& typed) {
    std::u32string characters = decodeUtf8(text);
    for (const char32_t character : decodeUtf8(typed)) {
        // Control characters such as a line break or a tab are dropped, and so is whatever goes
        // past the limit: a long paste is cut short, not refused.
        if (character >= U' ' && std::ssize(characters) < limit) characters += character;
    }
    change(characters);
}

void InputField::eraseLast() {
    std::u32string characters = decodeUtf8(text);
    if (!characters.empty()) characters.pop_back();
    change(characters);
}

void InputField::submit() {
    onSubmit(text);
}

void InputField::arrange(Placement& /*placement*/) {
    if (placeholder) placeholder->setAlpha(text.empty() ? 1 : 0);
    if (!label) return;
    label->text = text;
    label->caret = service<Input>().shownField() == this;
}

void InputField::fingerDown(const Touch& /*touch*/) {
    service<Input>().add(*this);
}

void InputField::onEnable() {
    service<Input>().add(*this);
}

void InputField::onDisable() {
    service<Input>().remove(*this);
}

void InputField::change(std::u32string_view characters) {
    const std::string changed = encodeUtf8(characters);
    // The new text is stored before the calls run, so they find it in the field. Erasing from an
    // empty text changes nothing and calls nobody.
    if (std::exchange(text, changed) != changed) onChange(changed);
}

}  // namespace tessaroon
