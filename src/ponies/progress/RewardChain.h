#pragma once

#include "core/basics/Callbacks.h"
#include "engine/scene/Event.h"

namespace fw {

class PBase;
class Player;

/// Pays `pony` what the last game left with GameManager: the gems fly into the info box, then the
/// experience, and a new level opens its popup. Touches are off during the two flights. A pony at the top
/// level gets only the gems, and the experience is dropped.
///
/// `onItemGift` is told once whether the gifts of the levels passed held a building (true) or only dresses
/// (false). `onFinished` comes last, when any gift has been handed over. Neither is called once `scene` has
/// ended.
void ExcuteRewards(PBase& scene, Player& pony, ED_Void_B onItemGift = {}, Action onFinished = {});

/// The last step alone: gives `pony` experience that has flown in with the gift of every level it passes,
/// and celebrates the new level.
void GainExp(PBase& scene, Player& pony, int exp, ED_Void_B onItemGift);

}  // namespace fw
