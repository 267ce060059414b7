#pragma once
// The base of the particle emitters: one particle record per picture object of ParticleList
// (set in the layout), stepped every frame. By default every particle is set up when the
// emitter starts and set up again (Setup with `again`) the moment it dies, so the emitter
// runs for as long as it is shown; pooled emitters (ParticleMeteor)
// hand particles out over time instead. Positions are local to the emitter; IntialPosition
// is the anchor of the bar effects.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "game/ui/Particle.h"

namespace game {

class ParticleEmitter : public engine::Component {
  public:
    std::vector<engine::Node*> ParticleList;
    std::vector<std::string> SpriteList;  // pictures drawn at random, where the emitter does
    engine::Vector2 IntialPosition;

    const std::vector<std::unique_ptr<Particle>>& particles() const { return particles_; }

    void Start() override;
    void Update() override;
    static void Fields(engine::FieldTable& f);

  protected:
    virtual std::unique_ptr<Particle> NewParticle() const;
    // The values of one particle's life; `again` when it replaces one that died.
    virtual void Setup(Particle& p, bool again) = 0;
    // Whether Start sets every particle up (otherwise the emitter hands them out itself).
    virtual bool SetsAllAtStart() const { return true; }
    // What happens when a particle dies: by default it is set up again at once.
    virtual void OnDead(Particle& p);
    // One frame: steps every particle by the game time.
    virtual void Tick();
    // The next picture of SpriteList at random (empty: keep the object's own).
    std::string RandomSprite() const;
    // Sets up `p` and shows it.
    void Launch(Particle& p, bool again);

    std::vector<std::unique_ptr<Particle>> particles_;
};

}  // namespace game
