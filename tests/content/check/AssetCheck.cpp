/*
 * Loads the content's assets kind by kind and looks for references that lead nowhere: sidecars
 * without a picture, bubble sprites, chapter links and text keys. Loading is itself a check,
 * because loaders log what they cannot read; the functions here add what only shows once an asset
 * is loaded. CheckAssets runs it all and returns the scenes and templates, read asleep, for later
 * checks to search. Two helpers serve other checks too: one demands a translated parameter text,
 * the other turns a piece of text into a line number.
 */
#include "content/check/AssetCheck.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Timeline.h"
#include "engine/assets/Assets.h"
#include "engine/core/Service.h"
#include "engine/locale/Localization.h"
#include "engine/locale/LocalizedString.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Volume.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/dialogue/BubbleStyle.h"
#include "game/loop/TalkSceneSO.h"
#include "platform/Files.h"
#include "presentation/localization/LocalizationKit.h"
#include "repair/whack/WhackMoleData.h"

namespace Testing {
namespace {

using namespace Engine;

// Addresses carry no extension, but findings name files, so it is put back here.
template <class T>
std::string FileOf(const std::string& address) {
    return address + std::string(T::kAssetKind.extension);
}

/// One at a time, so that the pictures are not all in memory at once.
template <class T, class Check>
void ForEachAsset(Check check) {
    for (const std::string& address : Assets::List(T::kAssetKind, "")) {
        // An asset that does not load is skipped without a finding, as its loader has logged it.
        // The asset is held for one round only, so a check must not keep the reference.
        if (const auto asset = Assets::Find<T>(address))
            check(FileOf<T>(address), *asset);
    }
}

// The visitor is empty because loading is the whole point. The fold over the comma goes through
// the types from left to right.
template <class... T>
void LoadEach() {
    (ForEachAsset<T>([](const std::string&, const T&) {}), ...);
}

void CheckSidecars(Findings& findings) {
    for (const std::string& address : Assets::List({".sprite.json", ""}, ""))
        findings.Try({address + ".sprite.json", 1},
                     [&] { Require(Assets::Locate(Sprite::kAssetKind, address).has_value(), "picture", address); });
}

void CheckBubbleStyle(const std::string& file, const Orvane::BubbleStyle& style, Findings& findings) {
    findings.Try(PlaceOfText(file, "bubbleSpriteAddress"), [&] {
        // All pivots share one Try, so a style with several missing sprites is reported for the
        // first alone.
        for (const auto pivot : EnumValues<Orvane::Utility::PivotType>())
            Require(Assets::Find<Sprite>(style.SpriteAddressFor(pivot)) != nullptr, "sprite",
                    style.SpriteAddressFor(pivot));
    });
}

void CheckChapter(const std::string& file, const Orvane::TalkSceneSO& chapter, Findings& findings) {
    findings.Try(PlaceOfText(file, "firstSceneName"),
                 [&] { Require(Scenes::Exists(chapter.firstSceneName), "scene", chapter.firstSceneName); });
    // The quotes around the text make the search find the whole JSON value and not a longer one
    // that contains it.
    for (const std::string& text : {chapter.title, chapter.chapter, chapter.description})
        findings.Try(PlaceOfText(file, '"' + text + '"'), [&] { RequireParamText(text); });
    // A chapter may have no successor, so an empty name is no mistake.
    if (!chapter.nextScene.empty())
        findings.Try(PlaceOfText(file, "nextScene"), [&] {
            Require(Assets::Locate(Orvane::TalkSceneSO::kAssetKind, chapter.nextScene).has_value(), "chapter",
                    chapter.nextScene);
        });
    for (const char* node : {"Start", "Center"})
        findings.Try(PlaceOfText(file, "quindleProject"), [&] {
            // The null test comes first, so a chapter without a project fails for both nodes and
            // is never dereferenced.
            Require(chapter.quindleProject && chapter.quindleProject->nodes.contains(node), "node", node);
        });
}

void CheckTextBinding(const std::string& file, const SceneObject& object, Findings& findings) {
    // Objects without a binding, or with an empty key, have nothing to look up. A table that does
    // not exist is reported in the same way as a missing key.
    const Ref<LocalizedString> binding = object.Get<LocalizedString>();
    if (!binding || binding->Key().empty())
        return;
    const auto table = Service<Localization>().Table(binding->Table());
    if (!table || !table->Find(binding->Key()))
        findings.Add(PlaceOfText(file, '"' + binding->Key() + '"'),
                     fmt::format("there is no text \"{}\" in {}", binding->Key(), binding->Table()));
}

Catalogue ReadObjects() {
    Catalogue catalogue;
    for (const std::string& address : Assets::List(Scenes::kAssetKind, ""))
        catalogue.entries.push_back({address + std::string(Scenes::kAssetKind.extension), Scenes::ReadAsleep(address)});
    ForEachAsset<Template>([&](const std::string& file, const Template& asset) {
        catalogue.entries.push_back({file, asset.ReadAsleep()});
    });
    // ForEachObject dereferences every root, so entries that could not be read must go before the
    // catalogue is handed out.
    std::erase_if(catalogue.entries, [](const Catalogue::Entry& entry) { return !entry.root; });
    return catalogue;
}

} // namespace

// Compares the component's own type, so one derived from the named type does not count. The slash
// in front makes the name match whole path parts: "View" fits "Expression/View" but not
// "Expression/Overview".
bool Catalogue::HasObject(std::string_view name, std::string_view component) const {
    return Has<Component>([&](const Component& candidate) {
        return ShortNameOf(typeid(candidate)) == component &&
               ('/' + candidate.Object().Path()).ends_with(fmt::format("/{}", name));
    });
}

Catalogue CheckAssets(Findings& findings) {
    LoadEach<SpriteSheet, Material, VolumeProfile, AnimatorController, Timeline, Orvane::FixSystem::WhackMoleData>();
    CheckSidecars(findings);
    ForEachAsset<Orvane::BubbleStyle>(
        [&](const auto& file, const auto& style) { CheckBubbleStyle(file, style, findings); });
    ForEachAsset<Orvane::TalkSceneSO>(
        [&](const auto& file, const auto& chapter) { CheckChapter(file, chapter, findings); });

    Catalogue catalogue = ReadObjects();
    catalogue.ForEachObject([&](const auto& file, const auto& object) { CheckTextBinding(file, object, findings); });
    return catalogue;
}

void RequireParamText(const std::string& text) {
    using namespace Orvane::Framework::LocalizationKit;
    // Plain text gets a message of its own, which tells the writer what to put instead; text with
    // the prefix but an unknown key fails in the lookup below.
    if (!text.starts_with(kLocalizationPrefix))
        throw Script::Mistake(fmt::format("\"{}\" is in one language only; write l10n. and a key of Params", text));
    const auto table = Service<Localization>().Table(std::string(kParamTableName));
    Require(table && table->Find(GetL10NParamKey(text)), "text in Params for", text);
}

Script::Place PlaceOfText(const std::string& file, std::string_view text) {
    const std::string whole = Platform::ReadFile(Assets::PathOf(file).value());
    const auto position = whole.find(text);
    const std::string_view before = std::string_view(whole).substr(0, position == std::string::npos ? 0 : position);
    return {file, 1 + static_cast<int>(std::ranges::count(before, '\n'))};
}

} // namespace Testing
