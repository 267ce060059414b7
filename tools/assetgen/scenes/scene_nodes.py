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
