/*
 * Lays out one dot per AI car, then pops the mark of one dot per call, picked by the game's
 * running total of kills. Nothing is counted here, so a kill that is not reported leaves its dot
 * unmarked.
 */
#include "battle/widgets/kill_layer.h"

#include "app/state/game_manager.h"
#include "core/ui/ui_atlas.h"
#include "vehicles/car/vehicle_type.h"

namespace battle {

KillLayer& KillLayer::Create(Node& parent, int count) {
    KillLayer& layer = Make<KillLayer>("UI/Prefabs/GameScene/KillLayer", parent);
    layer.AllCount = count;
    layer.UpdatePanel();
    return layer;
}

void KillLayer::UpdatePanel() {
    for (int i = 0; i < AllCount; ++i)
        KillDots.emplace_back(VexaUtils::Instantiate("UI/Prefabs/GameScene/KillDot", *ccLayer));

    // A crowded level gets smaller dots.
    const float room = RectTransform::Of(GetNode()).Width();
    float length = 0;
    for (const Ref<Node>& dot : KillDots) length += RectTransform::Of(*dot).Width();
    // Twenty dots of 40 come to 800, so a room of 600 scales the layer to 0.75.
    if (length > room) ccLayer->SetLocalScale(room / length);
}

void KillLayer::RefreshKillLayer(std::string_view vehicleType) {
    constexpr float kPopSeconds = 0.5f;
    const int kills = GameManager::getInstance().KillAICountTotal;
    // The total counts from 1 and the dots from 0: the third kill marks dot 2, and a total outside
    // the row is ignored.
    if (kills < 1 || kills > AllCount) return;
    Image& mark = *KillDots[kills - 1]->Find<Image>("Kill");
    if (vehicleType == vehicle_type::kDiamondCarrier) mark.sprite = UIAtlas::GetSprite(UIAtlas::Game, "game_kill_top2");
    tween::Scale(mark.GetNode(), 1, kPopSeconds).Ease(Ease::OutBack).RealTime();
}

}  // namespace battle
