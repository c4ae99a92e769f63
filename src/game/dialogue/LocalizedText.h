// Shows one string-table entry, through a format, in the text of its object, and follows the language.
#pragma once

#include "framework/Basics.h"

namespace Engine {
class LocalizedString;
class Text;
} // namespace Engine

namespace Orvane {

class LocalizedText : public Component {
public:
    void SetLocalizedText(const std::string& table, const std::string& entry);
    /// Entries take no variables, so there are none to set.
    void SetVariables() {}

    bool isLineText = true; ///< The entry may open with a speaker and a colon, which are left out.
    std::string textTemplate = "{0}";

private:
    void OnUpdateString(const std::string& text);

    Ref<Engine::Text> _text;
    Ref<Engine::LocalizedString> _localizeEvent;

    REFLECT(LocalizedText, (), isLineText, textTemplate);
};

} // namespace Orvane
