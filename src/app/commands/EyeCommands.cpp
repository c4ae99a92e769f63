/*
 * Binds the script names of EyeSystem and UFSystem, with one register function for each;
 * RegisterCommands calls both. The strings are what scripts write, and many differ from the
 * handler's name in letter case or wording, so search for both when tracing a command.
 */
#include "app/commands/Commands.h"
#include "minigames/eye/EyeSystem.h"
#include "minigames/eye/UFSystem.h"

namespace Orvane {

void RegisterEyeCommands(CommandTable& table) {
    // The extra value is handed to Add after the handler. Among the eye commands only this one and
    // set_EyeColor carry one.
    table.Add("set_Eyetarget", &EyeSystem::SetTargetRoutine, true);
    table.Add("Set_MouseMovementLockState", &EyeSystem::SetMouseMovementLockState);
    table.Add("EyeEffect_FadeIn", &EyeSystem::EyeEffectFadeIn);
    table.Add("EyeEffect_FadeOut", &EyeSystem::EyeEffectFadeOut);
    table.Add("EyeEffect_Init", &EyeSystem::EyeEffectInit);
    table.Add("EyeEffect_Clean", &EyeSystem::EyeEffectClean);
    table.Add("set_EyeColorState", &EyeSystem::SetEyeColorStateForQuindle);
    table.Add("Set_Saturation", &EyeSystem::Set_Saturation);
    table.Add("EyeGlitch_in", &EyeSystem::EyeGlitch_in);
    table.Add("EyeGlitch_out", &EyeSystem::EyeGlitch_out);
    table.Add("set_EyeColor", &EyeSystem::SetEyeColor, std::string());
    table.Add("EyeGetColor", &EyeSystem::GetColor);
}

void RegisterUFCommands(CommandTable& table) {
    // One constant goes with the twelve In and Out commands below, so a change here reaches all of
    // them at once. The six after them are added without it.
    constexpr float kDuration = 1.5f;
    table.Add("UF_spriteIn", &UFSystem::UF_spriteIn, kDuration);
    table.Add("UF_spriteOut", &UFSystem::UF_spriteOut, kDuration);
    table.Add("UF_AllspriteIn", &UFSystem::UF_AllspriteIn, kDuration);
    table.Add("UF_AllspriteOut", &UFSystem::UF_AllspriteOut, kDuration);
    table.Add("UF_faceIn", &UFSystem::UF_faceIn, kDuration);
    table.Add("UF_faceOut", &UFSystem::UF_faceOut, kDuration);
    table.Add("UF_ImaginationEffectIn", &UFSystem::UF_ImaginationEffectIn, kDuration);
    table.Add("UF_ImaginationEffectOut", &UFSystem::UF_ImaginationEffectOut, kDuration);
    table.Add("UF_MemoryEffectIn", &UFSystem::UF_MemoryEffectIn, kDuration);
    table.Add("UF_MemoryEffectOut", &UFSystem::UF_MemoryEffectOut, kDuration);
    table.Add("UF_EyeTargetAscillIn", &UFSystem::UF_EyeTargetAscillIn, kDuration);
    table.Add("UF_EyeTargetAscillOut", &UFSystem::UF_EyeTargetAscillOut, kDuration);
    // From here the two names can differ in wording: UF_SetBorkenValue runs UF_Borken, and
    // StartUFEffect_loop runs UFImageLoop. Scripts have to use the string exactly as it is spelled
    // here.
    table.Add("UF_SetBorkenValue", &UFSystem::UF_Borken);
    table.Add("StartUFEffect_loop", &UFSystem::UFImageLoop);
    table.Add("StopUFEffect_loop", &UFSystem::StopUFImageLoop);
    table.Add("UF_fightEffect", &UFSystem::UF_fightEffect);
    table.Add("UF_StopfightEffect", &UFSystem::UF_StopfightEffect);
    table.Add("UF_SwitchState", &UFSystem::SwitchState);
}

} // namespace Orvane
