/*
 * Turns a favourite tape into a saved object and back, and tells listeners when the list has been
 * restored. Reading gathers the three strings first, because the tape takes them in its
 * constructor, and sets the used mark on the finished tape.
 */
#include "repair/drawer/ClueData.h"

namespace Engine {

void Codec<std::shared_ptr<Orvane::PunchTape>>::Read(const DataNode& node, std::shared_ptr<Orvane::PunchTape>& tape) {
    // The derived names and the type are not read: a saved tape is always a punched tape.
    std::string category;
    std::string name;
    std::string memory;
    ReadIfPresent(node, "Category", category);
    ReadIfPresent(node, "ClueName", name);
    ReadIfPresent(node, "MemoryIndex", memory);
    tape = std::make_shared<Orvane::PunchTape>(std::move(category), std::move(name), std::move(memory));
    ReadIfPresent(node, "used", tape->used);
}

void Codec<std::shared_ptr<Orvane::PunchTape>>::Write(DataWriter out, const std::shared_ptr<Orvane::PunchTape>& tape) {
    out.SetEmptyObject();
    out.AddMember("MemoryIndex").SetText(tape->memoryIndex);
    out.AddMember("used").SetBool(tape->used);
    out.AddMember("Category").SetText(tape->category);
    out.AddMember("ClueName").SetText(tape->clueName);
    // This name and the next are asked of the tape at each save, so they follow its current state.
    out.AddMember("QuindleNodeName").SetText(tape->QuindleNodeName());
    out.AddMember("LocaleClueName").SetText(tape->LocaleClueName());
    out.AddMember("ClueType").SetInteger(static_cast<std::int64_t>(tape->GetClueType()));
}

} // namespace Engine

namespace Orvane {

Routine ClueData::Load() {
    // Nothing is awaited here, so the listeners have been called by the time the routine ends.
    LoadEvent.Emit(*this);
    co_return;
}

} // namespace Orvane
