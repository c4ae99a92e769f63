/*
 * Turns a speaker's stored key and paths into what is shown and played, looking the name up in the
 * actor name table at each call.
 */
#include "framework/config/Character.h"

#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/locale/Localization.h"
#include "framework/utility/CommonUtil.h"
#include "framework/utility/ConstRef.h"

#include <fmt/format.h>

namespace Orvane::Kit {
namespace {

std::string PlainNameOf(const std::string& key) {
    if (Engine::Trim(key).empty())
        return {};
    const auto table = Engine::Service<Engine::Localization>().Table(Utility::ConstRef::kActorNameTable);
    const Engine::StringEntry* entry = table ? table->Find(key) : nullptr;
    // Without a table or an entry, the key itself serves as the name.
    return entry ? entry->value : key;
}

} // namespace

std::string CharacterVo::VoicePath() const {
    // An empty path must stay empty, as it means no voice.
    return voicePath.empty() ? voicePath : Utility::CommonUtil::SoundEventPath(voicePath);
}

std::string CharacterVo::GetActorName() const {
    const std::string name = PlainNameOf(key);
    return nameColor.empty() ? name : fmt::format("<color={}>{}</color>", nameColor, name);
}

} // namespace Orvane::Kit
