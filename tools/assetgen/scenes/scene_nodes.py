"""The node and picture helpers the scene generators share: a layout node (name, position and
size in layout units, components, children) and an Image component."""


def node(name, x=0.0, y=0.0, w=None, h=None, comps=None, kids=None, **extra):
    n = {"name": name}
    n.update(extra)
    if x or y:
        n["pos"] = [round(x, 2), round(y, 2)]
    if w is not None:
        n["size"] = [round(w, 2), round(h, 2)]
    if comps:
        n["components"] = comps
    if kids:
        n["children"] = kids
    return n


def image(sprite, color=None, ray=False, **fields):
    c = {"type": "Image", "sprite": sprite}
    if color:
        c["color"] = color
    if not ray:
        c["raycastTarget"] = False
    c.update(fields)
    return c


def emitter(name, path, kind, count, size, sprite="Textures/Effects/star_particle", x=0.0,
            y=0.0, w=None, h=None, comps=None, fields=None, places=None, **extra):
    """A node carrying the particle emitter `kind` (an effect component of the game) and its
    `count` particle pictures as children (at `places`, for an emitter that keeps them where
    they are laid out); `path` is how the layout names this node, since ParticleList names each
    particle by its path."""
    places = places or [(0, 0)] * count
    kids = [node(f"p{i}", *places[i], size, size, comps=[image(sprite)]) for i in range(count)]
    c = {"type": kind, "ParticleList": [f"{path}/p{i}" for i in range(count)]}
    c.update(fields or {})
    return node(name, x, y, w, h, comps=(comps or []) + [c], kids=kids, **extra)


def level_bar_effects(at):
    """The level bar's two effects under the LevelInfo at `at` (ending in "/"): the glow kept
    at the fill end with its drifting sparks, and the sparkle that rises there after a gain."""
    glow = emitter("glow", at + "LevelBar/glow", "LevelEffectBe", 6, 10, w=30, h=30,
                   comps=[image("Textures/Effects/glow")])
    sparkle = emitter("sparkle", at + "sparkle", "LevelParticleMeteor", 5, 12, w=36, h=36,
                      active=False, comps=[image("Textures/Effects/sparkle")])
    return glow, sparkle


def chip_flight(name, path, count=10, kind="ParticlesChipCollect", x=0.0, y=0.0):
    """A chip-collect burst (hidden chips that fly to the balance when started); `kind` is the
    group's flight (the gift box's chips rise small out of the box and grow, the level-up
    dialog's burst out in a ring); `path` is how the layout names this node."""
    chips = [node(f"chip{i}", 0, 0, 48, 48, active=False,
                  comps=[image("Textures/Effects/chip_spin_0"),
                         {"type": "FrameImage",
                          "SpriteList": [f"Textures/Effects/chip_spin_{k}" for k in range(4)],
                          "FramePerTime": 0.06}])
             for i in range(count)]
    return node(name, x, y, 10, 10, kids=chips,
                comps=[{"type": kind,
                        "ParticleChipList": [f"{path}/chip{i}" for i in range(count)]}])


def balance_meteor(path, x):
    """What the balance display shows behind its icon at `x` while the free bonus's chips come
    in: turning light rays and the ParticleMeteor stars. The emitter's stars fall in its lower
    right (x 256..465, y -238..-108); at 0.4 of its size, placed there, they twinkle over the
    icon."""
    rays = node("rays", 0, 0, 120, 120,
                comps=[image("Textures/Effects/light_rays"),
                       {"type": "RotateEffect", "Speed": 60, "TimeScaleControle": False}])
    stars = emitter("stars", path + "/stars", "ParticleMeteor", 4, 40, x=-144, y=69, scale=0.4,
                    fields={"SpriteList": ["Textures/Effects/star_particle",
                                           "Textures/Effects/sparkle"]})
    return node("meteor", x, 0, 120, 120, active=False, kids=[rays, stars])
