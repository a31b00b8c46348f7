"""Writes the menu panels' templates under content/UI/: the selection with its plant and skill entries,
the victory, defeat and pause panels, the level select and the energy panel (the home screen is
home_panels.py's, the shops shop_panels.py's). Canvas units: 1280x720, origin at the centre, y up;
object paths in fields run from the template root. Every fixed text is written in both languages through
a LanguageTextComponent beside it (panels.says). Run it after a change and commit
the output."""
from common import write
from panels import CARD, GOLD, LOAD_SCREEN_ART, PRICE_BACK, WOOD, WOOD_EDGE, framed, image, node, rt, says, stretch, text

FORM_FILL = "#5b3a1eff"
DIM = "#000000a0"
GREEN, AMBER, BROWN, PURPLE, RED = "#2e8b57ff", "#c27c0eff", "#7a5230ff", "#7b4fb0ff", "#b8412cff"

PLANT_W, PLANT_H = 118, 140
PLANT_ICON, PRICE_SUN = (92, 92), (26, 26)

SKILL_W, SKILL_H = 98, 112
SKILL_ICON = (80, 80)

PREVIEW_BACK, PREVIEW_INSET = 170, 10

# The selection's pictures at the sizes its first frame shows them, for the loading scene before a
# battle to name ahead: each catalogue icon in its entry, the first plant's in the detail, and the rest.
SELECTION_ART = {
    "plantIconSize": list(PLANT_ICON), "itemIconSize": list(SKILL_ICON),
    "plantPreviewSize": [PREVIEW_BACK - 2 * PREVIEW_INSET] * 2,
    "nextArt": [{"sprite": "sprites/ui/EntryFrame", "size": [PLANT_W, PLANT_H]},
                {"sprite": "sprites/ui/EntryFrame", "size": [SKILL_W, SKILL_H]},
                {"sprite": "sprites/Sun", "size": list(PRICE_SUN)}],
}


def label(size=30, color="#ffffffff"):
    return node("Label", [stretch(), text("", size, color)])


def button(name, pos, size, fill, label_size=30, icon=None, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    """A wooden-edged button with a coloured face and a label; an icon sits at its left end."""
    children = [node("Fill", [stretch(4), image(fill, raycast=False)])]
    lab = label(label_size)
    if icon:
        h = size[1] - 20
        children.append(node("Icon", [rt((0, 0.5), pivot=(0, 0.5), pos=(12, 0), size=(h * 1.25, h)),
                                      image(sprite=icon, raycast=False)]))
        lab = node("Label", [rt((0, 0), (1, 1), pos=(h * 0.65, 0), size=(-h * 1.3 - 16, 0)), text("", label_size)])
    children.append(lab)
    return node(name, [rt(anchor, pivot=pivot, pos=pos, size=size), image(WOOD_EDGE), {"type": "Button"}], children)


def icon_button(name, pos, size, sprite, anchor=(0.5, 0.5), pivot=(0.5, 0.5), rotation=0):
    n = node(name, [rt(anchor, pivot=pivot, pos=pos, size=size), image(sprite=sprite), {"type": "Button"}])
    if rotation:
        n["rotation"] = rotation
    return n


def title(accent, size=56, y=-24):
    return node("Title", [rt((0.5, 1), pivot=(0.5, 1), pos=(0, y), size=(520, 76)), text("", size, accent)])


def dialog(kind, size, children, fields, pop=()):
    """A panel over a dimmed screen: the backdrop takes every press, so nothing behind can be played."""
    form = node("Form", [rt(size=size), image(WOOD_EDGE)], [node("Fill", [stretch(6), image(FORM_FILL, raycast=False)])] + children)
    comp = {"type": kind, "formTransForm": "Form"}
    if pop:
        comp.update({"OpenButtnAnime": True, "fadeTime": 0.6, "buttons": [f"Form/{b}" for b in pop]})
    comp.update(fields)
    return {"name": kind, "layer": "UI", "components": [stretch(), image(DIM), comp], "children": [form]}


def stars():
    return node("Stars", [rt((0.5, 1), pivot=(0.5, 1), pos=(0, -104), size=(260, 70))], [
        node(f"Star{i}", [rt(pos=(x, y), size=(s, s)), image(sprite="sprites/ui/Star", raycast=False)])
        for i, (x, y, s) in enumerate(((-86, -8, 56), (0, 4, 70), (86, -8, 56)))])


def result_panel(kind, accent, next_fill, next_icon=None):
    """The victory panel has a row of stars under its title; the defeat panel is that much shorter."""
    win = kind == "WinPanel"
    rows = [("NextButton", next_fill, next_icon, ("下一关", "NEXT LEVEL") if win else ("跳过本关", "SKIP LEVEL")),
            ("RestartButton", AMBER, None, ("再玩一次", "PLAY AGAIN")), ("HomeButton", BROWN, None, ("主页", "HOME"))]
    top = -30 if win else 50
    buttons = [says(button(n, (0, top - i * 92), (360, 76), fill, 28, icon), *words)
               for i, (n, fill, icon, words) in enumerate(rows)]
    deco = [stars(), coin_line()] if win else []
    fields = {"nextBtn": "Form/NextButton", "restartBtn": "Form/RestartButton", "homeBtn": "Form/HomeButton",
              "nextArt": LOAD_SCREEN_ART}
    if win:
        fields["coinsText"] = "Form/Coins/Count"
    heading = says(title(accent), "胜利!", "VICTORY!") if win else says(title(accent), "失败!", "DEFEAT!")
    return dialog(kind, (560, 530 if win else 390), [heading] + deco + buttons, fields, pop=[r[0] for r in rows])


def coin_line():
    """The coins the victory paid, under the stars: a coin and the count."""
    return node("Coins", [rt((0.5, 1), pivot=(0.5, 1), pos=(0, -180), size=(240, 50)), image(PRICE_BACK, raycast=False)], [
        node("Icon", [rt((0, 0.5), pivot=(0, 0.5), pos=(10, 0), size=(40, 40)), image(sprite="sprites/ui/Coin", raycast=False)]),
        node("Count", [rt((0, 0), (1, 1), pos=(24, 0), size=(-56, 0)), text("", 34, GOLD)]),
    ])


def pause_panel():
    rows = [("ResumeButton", GREEN, "继续", "RESUME"), ("RestartButton", AMBER, "重新开始", "RESTART"),
            ("HomeButton", BROWN, "主页", "HOME")]
    buttons = [says(button(n, (0, 70 - i * 92), (340, 76), fill, 30), zh, en) for i, (n, fill, zh, en) in enumerate(rows)]
    return dialog("PausePanel", (520, 420), [says(title("#ffffffff"), "暂停", "PAUSED")] + buttons,
                  {"resumeBtn": "Form/ResumeButton", "restartBtn": "Form/RestartButton", "homeBtn": "Form/HomeButton"},
                  pop=[r[0] for r in rows])


def chosen_frame():
    """The entry's frame; its first child is the chosen mark (a bright edge and a tick)."""
    return node("Frame", [stretch(), image(sprite="sprites/ui/EntryFrame", raycast=False)], [
        node("Chosen", [stretch(-3), image(sprite="sprites/ui/EntryChosen", raycast=False)], [
            node("Tick", [rt((1, 1), pivot=(0.5, 0.5), pos=(-10, -10), size=(38, 38)),
                          image(sprite="sprites/ui/Tick", raycast=False)]),
        ], active=False),
    ])


def plant_item():
    return {"name": "PlantItem", "layer": "UI", "components": [
        rt(size=(PLANT_W, PLANT_H)), image(WOOD_EDGE), {"type": "Button"},
        {"type": "PlantItem", "icon": "icon", "iconSeleted": "Frame", "price": "PricePanel/price"}], "children": [
        node("Back", [stretch(3), image(CARD, raycast=False)]),
        node("icon", [rt((0.5, 1), pivot=(0.5, 1), pos=(0, -8), size=PLANT_ICON), image(raycast=False)]),
        node("PricePanel", [rt((0.5, 0), pivot=(0.5, 0), pos=(0, 7), size=(PLANT_W - 16, 30)), image(PRICE_BACK, raycast=False)], [
            node("Sun", [rt((0, 0.5), pivot=(0, 0.5), pos=(4, 0), size=PRICE_SUN), image(sprite="sprites/Sun", raycast=False)]),
            node("price", [rt((0, 0), (1, 1), pos=(13, 0), size=(-30, 0)), text("0", 21, GOLD)]),
        ]),
        chosen_frame(),
    ]}


def magic_item():
    return {"name": "MagicItem", "layer": "UI", "components": [
        rt(size=(SKILL_W, SKILL_H)), image(WOOD_EDGE), {"type": "Button"},
        {"type": "MagicItem", "icon": "icon", "iconSelected": "Frame", "values": "Count/values"}], "children": [
        node("Back", [stretch(3), image("#cfe3f2ff", raycast=False)]),
        node("icon", [rt((0.5, 1), pivot=(0.5, 1), pos=(0, -8), size=SKILL_ICON), image(raycast=False)]),
        node("Count", [rt((0.5, 0), pivot=(0.5, 0), pos=(0, 5), size=(52, 24)), image(PRICE_BACK, raycast=False)], [
            node("values", [stretch(), text("0", 19, GOLD)]),
        ]),
        chosen_frame(),
    ]}


def select_panel():
    left, top = 24, 84
    plants_w, plants_h = 6 * (PLANT_W + 10) - 10, 2 * (PLANT_H + 10) - 10
    skills_top = top + 36 + plants_h + 14
    def header(name, y, chinese, english):
        return says(node(name, [rt((0, 1), pivot=(0, 1), pos=(left, -y), size=(plants_w, 32)), text("", 26, GOLD, "MiddleLeft")]),
                    chinese, english)
    detail_x = left + plants_w + 24
    detail_w = 1200 - detail_x - 24
    detail = framed("Detail", rt((0, 1), pivot=(0, 1), pos=(detail_x, -top), size=(detail_w, 460)), "#3b2a14ff", [
        framed("IconBack", rt((0.5, 1), pivot=(0.5, 1), pos=(0, -16), size=(PREVIEW_BACK, PREVIEW_BACK)), CARD, [
            node("PlantIcon", [stretch(PREVIEW_INSET), image(raycast=False)])]),
        node("PlantName", [rt((0.5, 1), pivot=(0.5, 1), pos=(0, -196), size=(detail_w - 24, 44)), text("", 32, GOLD)]),
        node("PlantContext", [rt((0.5, 1), pivot=(0.5, 1), pos=(0, -248), size=(detail_w - 36, 200)),
                              dict(text("", 22, "#fff6e0ff", "UpperLeft", bold=False), wrap=True)]),
    ], edge="#2b1a0cff", inset=4)
    children = [
        says(node("Title", [rt((0.5, 1), pivot=(0.5, 1), pos=(0, -14), size=(700, 56)), text("", 38, "#ffffffff")]),
             "选择植物和技能", "Choose your plants and skills"),
        says(button("HomeButton", (left, -16), (150, 56), BROWN, 26, anchor=(0, 1), pivot=(0, 1)), "主页", "HOME"),
        header("PlantsHeader", top, "植物(选5种)", "Plants (pick 5)"),
        node("Plants", [rt((0, 1), pivot=(0, 1), pos=(left, -(top + 36)), size=(plants_w, plants_h))]),
        header("SkillsHeader", skills_top, "技能(最多3种)", "Skills (up to 3)"),
        node("Skills", [rt((0, 1), pivot=(0, 1), pos=(left, -(skills_top + 36)), size=(plants_w, SKILL_H))]),
        detail,
        says(button("StartButton", (-24, 22), (detail_w, 84), GREEN, 40, anchor=(1, 0), pivot=(1, 0)), "开战!", "FIGHT!"),
    ]
    form = node("Form", [rt(size=(1200, 680)), image(WOOD_EDGE)], [node("Fill", [stretch(6), image(FORM_FILL, raycast=False)])] + children)
    return {"name": "SelectPanel", "layer": "UI", "components": [stretch(), image("#00000080"), {
        "type": "SelectPanel", "formTransForm": "Form", "startGameBtn": "Form/StartButton", "homeBtn": "Form/HomeButton",
        "plantIcon": "Form/Detail/IconBack/PlantIcon", "plantName": "Form/Detail/PlantName",
        "plantContext": "Form/Detail/PlantContext", "plantContextTrans": "Form/Plants", "PlantItemPreb": "UI/PlantItem",
        "skillContextTrans": "Form/Skills", "ItemBarPref": "UI/MagicItem"}], "children": [form]}


def level_button(level, x):
    """Child 0 is the number, child 1 the lock mark over it; the edge is drawn last."""
    return node(f"Level{level}", [rt(pos=(x, 0), size=(132, 132)), image("#3f8f3aff"), {"type": "Button"}], [
        node("Number", [stretch(), text(str(level), 56, "#ffffffff")]),
        node("Lock", [stretch(), image("#1e140cff", raycast=False)], [
            node("Padlock", [rt(size=(70, 70)), image(sprite="sprites/ui/Padlock", raycast=False)])]),
        node("Edge", [stretch(), image(sprite="sprites/ui/EntryFrame", raycast=False)]),
    ])


def level_panel():
    pages = []
    for p in range(2):
        buttons = [level_button(p * 5 + i + 1, (i - 2) * 152) for i in range(5)]
        # Which page this is, shown under its buttons.
        dots = node("Dots", [rt(pos=(0, -100), size=(60, 20))], [
            node(f"Dot{d}", [rt(pos=((d - 0.5) * 30, 0), size=(16, 16)),
                             image(sprite="sprites/ui/Dot" if d == p else "sprites/ui/DotDim", raycast=False)])
            for d in range(2)])
        pages.append(node(f"Page{p}", [rt(pos=(0, 20), size=(760, 132))], buttons + [dots], active=p == 0))
    children = [
        says(title("#ffffffff"), "选择关卡", "Choose a level"),
        icon_button("CloseButton", (-14, -14), (58, 58), "sprites/ui/Close", anchor=(1, 1), pivot=(1, 1)),
        node("Pages", [rt(size=(760, 180))], pages),
        icon_button("PrevButton", (-420, 20), (60, 90), "sprites/ui/Arrow", rotation=180),
        icon_button("NextButton", (420, 20), (60, 90), "sprites/ui/Arrow"),
        says(button("UnlockButton", (0, 26), (420, 72), PURPLE, 26, icon="sprites/ui/Video", anchor=(0.5, 0), pivot=(0.5, 0)),
             "解锁全部关卡", "UNLOCK ALL LEVELS"),
    ]
    levels = [f"Form/Pages/Page{p}/Level{p * 5 + i + 1}" for p in range(2) for i in range(5)]
    return dialog("LevelPanel", (940, 470), children, {
        "levelButtons": levels, "pages": ["Form/Pages/Page0", "Form/Pages/Page1"], "CloseBtn": "Form/CloseButton",
        "unLockBtn": "Form/UnlockButton", "prevBtn": "Form/PrevButton", "nextBtn": "Form/NextButton",
        "nextArt": LOAD_SCREEN_ART})


def notice(y, height, width=480):
    return node("Notice", [rt(pos=(0, y), size=(width, height)), dict(text("", 26, "#fff6e0ff", bold=False), wrap=True)])


def brawn_panel():
    return dialog("BrawnPanel", (600, 500), [
        says(title(GOLD), "体力", "Energy"),
        node("Energy", [rt(pos=(0, 104), size=(240, 70))], [
            node("Icon", [rt((0, 0.5), pivot=(0, 0.5), size=(64, 64)), image(sprite="sprites/ui/Energy", raycast=False)]),
            node("Value", [rt((0, 0), (1, 1), pos=(40, 0), size=(-80, 0)), text("0/10", 44, "#ffffffff")]),
        ]),
        says(notice(26, 100, 520), "每关消耗1点体力,主页上每5分钟恢复1点。",
             "Each level costs 1 energy. On the home screen 1 point comes back every 5 minutes."),
        says(button("FreeButton", (0, -96), (340, 76), PURPLE, 30, icon="sprites/ui/Video"), "领取 +10", "GET +10"),
        says(button("NoButton", (0, 24), (220, 62), BROWN, 26, anchor=(0.5, 0), pivot=(0.5, 0)), "关闭", "CLOSE")],
        {"noBtn": "Form/NoButton", "freeBtn": "Form/FreeButton", "brawns": "Form/Energy/Value"},
        pop=["FreeButton", "NoButton"])


if __name__ == "__main__":
    write("UI/SelectPanel.json", select_panel())
    write("UI/PlantItem.json", plant_item())
    write("UI/MagicItem.json", magic_item())
    write("UI/WinPanel.json", result_panel("WinPanel", "#ffe27aff", GREEN))
    write("UI/LostPanel.json", result_panel("LostPanel", "#ff7a6bff", PURPLE, "sprites/ui/Video"))
    write("UI/PausePanel.json", pause_panel())
    write("UI/LevelPanel.json", level_panel())
    write("UI/BrawnPanel.json", brawn_panel())
