"""Writes the battle's interface template under content/UI/: the HUD (GamePanel). The menu panels are
scripts/content/menu_panels.py's. Canvas units: 1280x720, origin at the centre, y up; object paths in fields run from the template root. Run it after a change and
commit the output."""
from common import write

BAR_H = 124          # the HUD's top strip, above the lawn
CARD_W, CARD_H, CARD_GAP = 92, 112, 8
SUN_W = 168          # room for a counter of five digits under the sun
SKILL = 84

WOOD = "#4a2f17e0"
WOOD_EDGE = "#2b1a0cff"
CARD = "#f1e3bcff"
PRICE_BACK = "#3b2a14ff"
GOLD = "#ffe27aff"

# The loading screen's sky and the strip across its foot: the screens that lead to it name them ahead
# (a panel's nextArt), so that its first frame finds them drawn.
LOAD_SKY, LOAD_STRIP, LOAD_STRIP_H = "sprites/ui/NightSky", "sprites/ui/LoadStrip", 320
LOAD_SCREEN_ART = [{"sprite": LOAD_SKY}, {"sprite": LOAD_STRIP, "size": [1280, LOAD_STRIP_H]}]


def rt(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min),
            "anchorMax": list(anchor_max if anchor_max is not None else anchor_min), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=0):
    return rt((0, 0), (1, 1), size=(-2 * inset, -2 * inset))


def image(color="#ffffffff", sprite=None, raycast=True, **kw):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    c.update(kw)
    return c


def text(value, size, color="#ffffffff", align="MiddleCenter", bold=True):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "wrap": False,
         "raycastTarget": False}
    if bold:
        c["font"] = "bold"
    return c


def node(name, components, children=None, active=True):
    n = {"name": name, "components": components}
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def lang(chinese, english):
    """A fixed text in both languages; it sits beside the node's Text."""
    return {"type": "LanguageTextComponent", "ChineseText": chinese, "EnglishText": english}


def says(n, chinese, english):
    """The node `n` with its fixed text in both languages: on its Label child (a button) or on itself."""
    target = n
    for child in n.get("children", []):
        if child["name"] == "Label":
            target = child
    target["components"].append(lang(chinese, english))
    return n


def framed(name, rect, fill, children=None, edge=WOOD_EDGE, inset=4):
    """A box with a dark edge: the edge is the node's own image, the fill a stretched child."""
    return node(name, [rect, image(edge, raycast=True)], [node("Fill", [stretch(inset), image(fill, raycast=False)])] + (children or []))


def card_slot(i):
    x = SUN_W + 16 + i * (CARD_W + CARD_GAP)
    return node(f"PlantSlot{i}", [rt((0, 1), pivot=(0, 1), pos=(x, -6), size=(CARD_W, CARD_H)),
                                   image(WOOD_EDGE), {"type": "GamePlantItem", "icon": f"TopBar/PlantSlot{i}/icon",
                                                   "price": f"TopBar/PlantSlot{i}/PricePanel/price"}], [
        node("Back", [stretch(3), image(CARD, raycast=False)]),
        node("icon", [rt((0.5, 1), pivot=(0.5, 1), pos=(0, -6), size=(72, 72)), image(raycast=False)]),
        node("PricePanel", [rt((0.5, 0), pivot=(0.5, 0), pos=(0, 5), size=(CARD_W - 14, 28)), image(PRICE_BACK, raycast=False),
                            {"type": "Animator", "motions": [
                                {"trigger": "add", "duration": 0.3, "unscaled": True,
                                 "scaleKeys": [{"time": 0, "x": 1, "y": 1}, {"time": 0.12, "x": 1.25, "y": 1.25}, {"time": 0.3, "x": 1, "y": 1}]},
                                {"trigger": "remove", "duration": 0.3, "unscaled": True,
                                 "rotationKeys": [{"time": 0, "x": 0}, {"time": 0.08, "x": 8}, {"time": 0.2, "x": -8}, {"time": 0.3, "x": 0}]}]}], [
            node("price", [stretch(), text("0", 20, GOLD)]),
        ]),
    ])


def skill_slot(i):
    return node(f"SkillSlot{i}", [rt((0, 0.5), pivot=(0, 0.5), pos=(10 + i * (SKILL + 8), 0), size=(SKILL, SKILL)),
                                   image(WOOD_EDGE), {"type": "SkillItem", "icon": f"SkillBar/SkillSlot{i}/icon",
                                                   "price": f"SkillBar/SkillSlot{i}/Count/count",
                                                   "Lock": f"SkillBar/SkillSlot{i}/Lock"}], [
        node("Back", [stretch(3), image("#cfe3f2ff", raycast=False)]),
        node("icon", [stretch(10), image(raycast=False)]),
        # The reload overlay: a dark clock sweep over the picture, empty while the card is ready.
        node("Lock", [stretch(3), image("#1b2633b0", raycast=False, imageType="Filled", fillMethod="Radial360", fillAmount=0)]),
        node("Count", [rt((1, 0), pivot=(1, 0), pos=(-2, 2), size=(34, 24)), image(PRICE_BACK, raycast=False)], [
            node("count", [stretch(), text("0", 18, GOLD)]),
        ]),
    ], active=False)


def game_panel():
    cards_right = SUN_W + 16 + 5 * (CARD_W + CARD_GAP)
    top = node("TopBar", [rt((0, 1), pivot=(0, 1), pos=(8, -6), size=(cards_right + 4, BAR_H)), image(WOOD)], [
        framed("SunBox", rt((0, 1), pivot=(0, 1), pos=(8, -6), size=(SUN_W, CARD_H)), "#2f1d0cff", [
            node("SunIcon", [rt((0.5, 1), pivot=(0.5, 1), pos=(0, -4), size=(66, 66)), image(sprite="sprites/Sun", raycast=False)]),
            node("SunText", [rt((0.5, 0), pivot=(0.5, 0), pos=(0, 6), size=(SUN_W - 12, 38)), text("300", 32, GOLD)]),
        ]),
    ] + [card_slot(i) for i in range(5)])
    skills = node("SkillBar", [rt((0, 1), pivot=(0, 1), pos=(cards_right + 24, -12), size=(3 * (SKILL + 8) + 12, SKILL + 20)), image(WOOD)],
                  [skill_slot(i) for i in range(3)])
    wave = node("WaveBox", [rt((1, 0), pivot=(1, 0), pos=(-14, 12), size=(470, 56)), image(WOOD)], [
        node("Level", [rt((0, 0.5), pivot=(0, 0.5), pos=(14, 0), size=(150, 40)), text("LEVEL 1", 26, "#ffffffff", "MiddleLeft")]),
        node("Bar", [rt((1, 0.5), pivot=(1, 0.5), pos=(-22, 0), size=(270, 22)), image(WOOD_EDGE),
                     {"type": "Slider", "interactable": False, "fillRect": "WaveBox/Bar/Fill", "handleRect": "WaveBox/Bar/Handle/Marker",
                      "direction": "LeftToRight", "value": 1}], [
            node("Fill", [stretch(3), image("#7ccf4cff", raycast=False, imageType="Filled", fillMethod="Horizontal")]),
            node("Handle", [stretch()], [
                node("Marker", [rt(size=(30, 34)), image("#c0392bff", raycast=False)], [
                    node("Face", [stretch(5), image("#f4d03fff", raycast=False)]),
                ]),
            ]),
        ]),
    ])
    pause = node("PauseButton", [rt((1, 1), pivot=(1, 1), pos=(-14, -12), size=(72, 72)), image(WOOD_EDGE), {"type": "Button"}], [
        node("Fill", [stretch(4), image("#6b4423ff", raycast=False)]),
        node("BarLeft", [rt(pos=(-10, 0), size=(12, 36)), image("#ffffffff", raycast=False)]),
        node("BarRight", [rt(pos=(10, 0), size=(12, 36)), image("#ffffffff", raycast=False)]),
    ])
    # Shown a few seconds before each boss; the flags on the wave bar are made at the start of the spawning.
    banner = node("BossBanner", [rt(pos=(0, 150), size=(560, 84)), image("#5a0e0ee6", raycast=False)], [
        node("Text", [stretch(), text("A boss is coming!", 40, GOLD), lang("首领来袭!", "A boss is coming!")]),
    ], active=False)
    # The first battle's pointing hand: its fingertip (the picture's top) is the element's pivot.
    hint = node("HintHand", [stretch(), {"type": "HintHand", "hand": "HintHand/Hand"}], [
        node("Hand", [rt(pivot=(0.5, 1), size=(64, 78)), image(sprite="sprites/ui/Hand", raycast=False)]),
    ], active=False)
    return {"name": "GamePanel", "layer": "UI", "components": [
        stretch(), {"type": "GamePanel", "pauseBtn": "PauseButton", "levelText": "WaveBox/Level", "enegyText": "TopBar/SunBox/SunText",
                    "zombieBar": "WaveBox/Bar", "skillBar": "SkillBar",
                    "plantSeleted": [f"TopBar/PlantSlot{i}" for i in range(5)],
                    "magicSeleted": [f"SkillBar/SkillSlot{i}" for i in range(3)],
                    "bossBanner": "BossBanner", "bossFlag": "sprites/ui/BossFlag", "hintHand": "HintHand"}],
            "children": [top, skills, wave, banner, pause, hint]}


if __name__ == "__main__":
    write("UI/GamePanel.json", game_panel())
