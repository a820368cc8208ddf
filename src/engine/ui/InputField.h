#pragma once

#include <string>

#include "scene/Calls.h"
#include "ui/Control.h"

namespace tessaroon {

class Text;

/// One line of typed text. Typing goes to the field that was shown or tapped last.
class InputField : public Control {
public:
    std::string text;  ///< Assigning it makes no calls.
    int limit = 100;   ///< In characters.
    Calls onChange;    ///< A call written without an argument is given the text.
    Calls onSubmit;    ///< Likewise, on Enter.
    Handle<Text> label;
    Handle<Text> placeholder;  ///< Seen while the text is empty.

    static void describe(Schema<InputField>& schema);

    void type(const std::string& typed);
    void eraseLast();
    void submit();

    void arrange(Placement& placement) override;
    void fingerDown(const Touch& touch) override;

private:
    void onEnable() override;
    void onDisable() override;

    void change(std::u32string_view characters);
};

}  // namespace tessaroon
