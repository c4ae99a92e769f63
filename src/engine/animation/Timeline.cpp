/*
 * Decodes a timeline's file in a fixed order: the clip comes first, because the signals read after
 * it are checked against its length and may extend it.
 */
#include "engine/animation/Timeline.h"

#include "engine/core/Codec.h"

namespace Engine {
namespace {

void ReadSignals(const DataNode& list, bool lengthIsGiven, Timeline& timeline) {
    float earliest = 0;
    for (const DataNode& item : list.Items()) {
        const std::vector<DataNode> parts = item.Items();
        if (parts.size() != 2)
            item.Fail("expected [time, name]");
        const float time = parts[0].AsFloat();
        // Compares with the signal before, then remembers this one: 0.5, 0.5 passes, but 0.5, 0.2
        // fails, and so does a first time below 0.
        if (time < std::exchange(earliest, time))
            item.Fail("the signals' times must rise from 0");
        if (lengthIsGiven && time > timeline.clip.length)
            item.Fail("this signal comes after the end");
        // Without a given length, a late signal lengthens the clip: keys up to 1 and a signal at
        // 1.5 give 1.5.
        timeline.clip.length = std::max(timeline.clip.length, time);
        timeline.signals.push_back({time, parts[1].AsText()});
    }
}

} // namespace

std::shared_ptr<Timeline> Timeline::Load(const AssetFile& file) {
    const DataDocument document = file.ReadDocument();
    const DataNode root(document);
    root.AllowOnly({"tracks", "ease", "length", "signals", "end"});

    auto timeline = std::make_shared<Timeline>();
    timeline->name = file.address.substr(file.address.rfind('/') + 1);
    timeline->clip = Clip::FromData(root);
    ReadIfPresent(root, "end", timeline->end);
    if (const auto signals = root.Find("signals"))
        ReadSignals(*signals, root.Find("length").has_value(), *timeline);
    return timeline;
}

} // namespace Engine
