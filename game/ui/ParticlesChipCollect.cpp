/*
 * Launches a set of chips together and steps them every frame. Awake builds the chips, Intial
 * turns a target into an end point and control points, and EffectStart copies those into each
 * chip. Intial therefore has to come before EffectStart for a new target to count. Variants
 * override the hooks for offsets, end point and start values, while the launch sequence stays
 * here.
 */
#include "game/ui/ParticlesChipCollect.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/shell/Config.h"
#include "game/ui/AudioManager.h"
#include "game/ui/ChipInfo.h"
#include "game/ui/EffectRandom.h"
#include "game/ui/FrameImage.h"

namespace game {

P38_REGISTER_COMPONENT(ParticlesChipCollect);

void ParticlesChipCollect::Awake() {
    ChipCollectEnds& e = ends();
    // The end points are shared by the whole class, so only its first group fits them; later
    // groups must not overwrite what Intial has stored.
    if (!e.created) {
        e.created = true;
        FitEnds(e);
    }
    chips_.clear();
    for (engine::Node* n : ParticleChipList) {
        ParticleChip chip;
        // An empty slot still gets a chip without a picture, so the indices, and with them the
        // stagger times, keep matching the list.
        if (n) {
            chip.Icon = n->GetComponent<engine::Image>();
            chip.FrameImageChip = n->GetComponentInChildren<FrameImage>(true);
        }
        chips_.push_back(chip);
    }
}

void ParticlesChipCollect::FitEnds(ChipCollectEnds& e) const {
    const float r = Config::Ratio();
    e.EndPosition = e.EndPosition_Home = {220.3f, 321.9f * r};
    e.EndPosition_Play = {265.9f, 318.8f * r};
}

void ParticlesChipCollect::Offsets(engine::Vector2 out[3]) const {
    out[0] = {-360, -340};
    out[1] = {-200, -150};
    out[2] = {-100, 180};
}

engine::Vector2 ParticlesChipCollect::EndFor(engine::Vector2 target) const {
    const engine::Vector3 local = rect().localPosition();
    // Expresses the target relative to the group: target (220, 320) with the group at (20, -30)
    // gives (200, 350).
    return target - engine::Vector2{local.x, local.y};
}

engine::Vector2 ParticlesChipCollect::FlightEnd() {
    return ends().EndPosition;
}

void ParticlesChipCollect::Intial(engine::Vector2 target) {
    ends().EndPosition = EndFor(target);
    engine::Vector2 o[3];
    Offsets(o);
    B1Position1 = target + o[0];
    B1Position2 = target + o[1];
    B1Position3 = target + o[2];
}

void ParticlesChipCollect::SetUpChip(ParticleChip& chip, int) {
    chip.CurPosition = {0, 0};
    chip.CurScale = {1, 1, 1};
    chip.CurAlpha = 1;
    chip.Delay = RandomRange(0, 0.2f);
    chip.ExplosionTime = RandomRange(0.16f, 0.2f);
    // At most 1.59 units per second for about 0.2 s is some 0.3 units, so these chips practically
    // stay put before their flight.
    chip.Speed = {0, RandomRange(1.0f, 1.59f)};
    chip.SpeedAdd = {0, 0};
    chip.ScaleSpeed = {0, 0, 0};
    chip.AlphaSpeed = 0;
}

void ParticlesChipCollect::EffectStart() {
    node()->SetActive(true);
    for (size_t i = 0; i < chips_.size(); ++i) {
        ParticleChip& chip = chips_[i];
        chip.Index = static_cast<int>(i);
        SetUpChip(chip, static_cast<int>(i));
        // Copied afresh at each launch, because a chip overwrites its own B1Position2 when its
        // first leg ends.
        chip.B1Position1 = B1Position1;
        chip.B1Position2 = B1Position2;
        chip.B1Position3 = B1Position3;
        chip.EndPosition = FlightEnd();
        // Captures nothing and looks the balance display up on arrival, so a display that has gone
        // by then is simply skipped.
        chip.OnArrive = [] {
            if (ChipInfo::Instance && ChipInfo::Instance->ChipFrameImage)
                ChipInfo::Instance->ChipFrameImage->AddShimmer(0.2f);
        };
        chip.EffectStart();
    }
    if (AudioManager::Init) AudioManager::Init->PlayOneShot("collect_Bonus");
}

void ParticlesChipCollect::EffectEnd() {
    // The chips keep their phase; the next EffectStart resets them.
    node()->SetActive(false);
}

void ParticlesChipCollect::Update() {
    for (ParticleChip& chip : chips_)
        chip.Step();
}

void ParticlesChipCollect::Fields(engine::FieldTable& f) {
    f.Add("ParticleChipList", &ParticlesChipCollect::ParticleChipList);
    f.Add("IntialWorldPosition", &ParticlesChipCollect::IntialWorldPosition);
    f.Add("B1Position1", &ParticlesChipCollect::B1Position1);
    f.Add("B1Position2", &ParticlesChipCollect::B1Position2);
    f.Add("B1Position3", &ParticlesChipCollect::B1Position3);
}

}  // namespace game
