/*
 * Binds the script names for actors, environment and places outside the clinic. The handlers come
 * from four namespaces and are written out in full, since Outside and Subway commands stand side
 * by side; only the slot constant is brought in by a using declaration.
 */
#include "app/commands/Commands.h"
#include "stage/actors/ActorQuindleCommand.h"
#include "stage/environment/EnvironmentQuindleCommand.h"
#include "stage/places/OutsideQuindleCommand.h"
#include "stage/places/SubwayQuindleCommand.h"

namespace Orvane {

void RegisterStageCommands(CommandTable& table) {
    using ActorQuindleCommand::kClinicSlotName;
    // Where an actor command is added with two values, the slot name comes first and the other
    // value second. The same constant goes with seven of the eight actor commands.
    table.Add("init_actor", &ActorQuindleCommand::InitActor, kClinicSlotName, "Anima");
    table.Add("change_actor_state", &ActorQuindleCommand::PlayAnima, kClinicSlotName);
    table.Add("change_actor_state_async", &ActorQuindleCommand::PlayAnimaAsync, kClinicSlotName);
    table.Add("fade_in_actor", &ActorQuindleCommand::ActorFadeIn, kClinicSlotName, 1.0f);
    table.Add("fade_out_actor", &ActorQuindleCommand::ActorFadeOut, kClinicSlotName, 1.0f);
    // The one actor command that is added without the clinic slot.
    table.Add("change_actor_slot", &ActorQuindleCommand::ChangeSlot);
    table.Add("show_actor", &ActorQuindleCommand::ShowActor, kClinicSlotName);
    table.Add("hide_actor", &ActorQuindleCommand::HideActor, kClinicSlotName);

    table.Add("init_environment", &EnvironmentQuindleCommand::InitEnvironment, "Sunny");
    table.Add("set_time_of_day", &EnvironmentQuindleCommand::SetTimeOfDay);
    table.Add("set_weather", &EnvironmentQuindleCommand::SetWeather);

    // Despite its name, this one runs a SubwayQuindleCommand handler, not one of
    // OutsideQuindleCommand.
    table.Add("switch_outside_to", &SubwayQuindleCommand::SwitchOutsideTo);
    table.Add("arrive_at_station", &SubwayQuindleCommand::ArriveAtStation);
    table.Add("outside_play_timeline", &OutsideQuindleCommand::PlayTimeline);
    // The nowait name runs the handler called PlayTimelineAsync.
    table.Add("outside_play_timeline_nowait", &OutsideQuindleCommand::PlayTimelineAsync);
}

} // namespace Orvane
