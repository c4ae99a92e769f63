// The clues that the story hands the player. A punched tape carries a memory: the picture it shows under
// "Art/Memory/" and the dialogue node it starts. Tapes are shared and compared by identity: two with equal fields are
// two tapes.
#pragma once

#include "engine/core/Reflect.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Orvane {

class ClueItem;

enum class ClueType : std::int32_t { PunchTape, ImageClue }; // the numbers stand in save files
REFLECT_ENUM(ClueType, PunchTape, ImageClue);

class Clue {
public:
    virtual ~Clue() = default;

    std::string category;
    std::string clueName; ///< As a rule "l10n." and a key of the table "Params".

    ClueType GetClueType() const { return _clueType; }
    /// The name without its "l10n.": the dialogue node of a tape.
    std::string QuindleNodeName() const;
    /// The name in the selected language.
    std::string LocaleClueName() const;

    /// Shows the clue on the item, which may be gone: that is a warning.
    virtual void Display(ClueItem* item) const = 0;

protected:
    Clue(std::string categoryText, std::string name, ClueType type)
        : category(std::move(categoryText)), clueName(std::move(name)), _clueType(type) {}

private:
    ClueType _clueType;
};

class PunchTape final : public Clue {
public:
    PunchTape(std::string categoryText, std::string name, std::string memory)
        : Clue(std::move(categoryText), std::move(name), ClueType::PunchTape), memoryIndex(std::move(memory)) {}

    std::string memoryIndex; ///< The picture's name under "Art/Memory/".
    bool used = false;       ///< Its memory has been played.

    void Display(ClueItem* item) const override;
};

namespace ClueTexts {

/// "Category: …" in the selected language; a category that is a "l10n." key is looked up in "Params".
std::string CategoryLine(const std::string& category);
/// "Name: …" in the selected language.
std::string NameLine(const std::string& name);

} // namespace ClueTexts
} // namespace Orvane
