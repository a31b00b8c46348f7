"""Writes the older flow's battle scene content/scenes/Game.json and its gold coin
content/Prefabs/Coin/GoldDrop.json. The board, lanes, cannons and the battle core come from
content/scenes/GameScene.json, so both flows fight on one board; the older flow's host GameManager takes
the place of the current flow's, and a canvas of its own carries the choice of plants and skills, the hub
with its energy bar and pause button (the wave bar is the HUD's, which both flows share), the level caption, the cooldown and the three result
dialogs, which slide in and out by their flag "show". Canvas units: 1280x720, origin at the centre, y up.
Run it after a change to GameScene.json or here, and commit the output."""
import copy
import json
import os

from common import write
from panels import CARD, GOLD, PRICE_BACK, WOOD, WOOD_EDGE, framed, image, node, rt, stretch, text

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "..", "content")
UI = "OlderUI"
OFF = 900  # a dialog out of sight stands this far above the centre
LEAF, LEAF_DARK, SKY, BERRY = "#3f7d3aff", "#24502aff", "#3a6fa8ff", "#a8323eff"


def lang(chinese, english):
    return {"type": "LanguageTextComponent", "ChineseText": chinese, "EnglishText": english}


def label(name, rect, chinese, english, size, color="#ffffffff"):
    return node(name, [rect, text("", size, color), lang(chinese, english)])


def message_button(name, rect, fill, chinese, english, target, message, size=28):
    return node(name, [rect, image(WOOD_EDGE), {"type": "Button"},
                       {"type": "ButtonMessage", "target": target, "message": message}], [
        node("Fill", [stretch(4), image(fill, raycast=False)]),
        label("Label", stretch(), chinese, english, size)])


def slide(shown_y=0, hidden_y=OFF, unscaled=True):
    """Flag "show": true slides in to shown_y, false out to hidden_y."""
    return {"type": "Animator", "motions": [
        {"flag": "show", "value": True, "move": True, "position": [0, shown_y, 0], "duration": 0.45,
         "ease": "OutBack", "unscaled": unscaled},
        {"flag": "show", "value": False, "move": True, "position": [0, hidden_y, 0], "duration": 0.35,
         "ease": "InSine", "unscaled": unscaled}]}


def gold_lines(path):
    """The captions and coins of the two gold lines; their values are the children of Content."""
    out = []
    for name, y, chinese, english in (("BattleLine", 34, "本局金币", "Gold won"), ("TotalLine", -34, "金币总数", "Total gold")):
        out.append(node(name, [rt(pos=(0, 40 + y), size=(420, 56))], [
            label("Caption", rt((0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(220, 56)), chinese, english, 28, GOLD),
            node("Coin", [rt((1, 0.5), pivot=(1, 0.5), pos=(0, 0), size=(44, 44)), image(sprite="sprites/ui/Coin", raycast=False)])]))
    out.append(node("Content", [rt(pos=(0, 40), size=(420, 140))], [
        node("Battle", [rt((1, 0.5), pivot=(1, 0.5), pos=(-52, 34), size=(160, 56)), text("0 ", 34, "#ffffffff", "MiddleRight")]),
        node("Total", [rt((1, 0.5), pivot=(1, 0.5), pos=(-52, -34), size=(160, 56)), text("0 ", 34, "#ffffffff", "MiddleRight")])]))
    return out


def result_dialog(kind, title, fill, buttons):
    path = f"{UI}/{kind}"
    children = [
        label("Title", rt((0.5, 1), pivot=(0.5, 1), pos=(0, -22), size=(520, 70)), title[0], title[1], 52, GOLD),
    ] + gold_lines(path)
    for i, (name, colour, chinese, english, message) in enumerate(buttons):
        x = (i - (len(buttons) - 1) / 2) * 170
        children.append(message_button(name, rt(pos=(x, -120), size=(156, 64)), colour, chinese, english, path, message, 24))
    form = framed("Logo", rt(size=(560, 400)), "#5b3a1eff", children[:1])
    return {"name": kind, "active": False, "components": [
        rt(pos=(0, OFF), size=(560, 400)), {"type": kind, "Logo": f"{path}/Logo", "Content": f"{path}/Content"}, slide()],
        "children": [form] + children[1:]}


def selection():
    path = f"{UI}/PlantAndSkill"
    slots = [node(f"PlantSlot{i}", [rt((0, 0.5), pivot=(0, 0.5), pos=(12 + i * 84, 0), size=(76, 92)), image(WOOD_EDGE),
                                    {"type": "ItemPlantSeleted", "icon": f"{path}/Chosen/PlantSlot{i}/icon",
                                     "price": f"{path}/Chosen/PlantSlot{i}/price"}], [
        node("Back", [stretch(3), image(CARD, raycast=False)]),
        node("icon", [rt((0.5, 1), pivot=(0.5, 1), pos=(0, -4), size=(60, 60)), image(raycast=False)]),
        node("price", [rt((0.5, 0), pivot=(0.5, 0), pos=(0, 3), size=(70, 24)), text("0", 18, PRICE_BACK)])], active=False)
        for i in range(5)]
    skills = [node(f"SkillSlot{i}", [rt((0, 0.5), pivot=(0, 0.5), pos=(448 + i * 76, 0), size=(68, 68)), image(WOOD_EDGE),
                                     {"type": "MagicItemSelected", "icon": f"{path}/Chosen/SkillSlot{i}/icon",
                                      "price": f"{path}/Chosen/SkillSlot{i}/price"},
                                     {"type": "Animator", "motions": [{"trigger": "", "flag": "pulse", "duration": 1.2, "loop": True,
                                      "scaleKeys": [{"time": 0, "x": 1, "y": 1}, {"time": 0.6, "x": 1.06, "y": 1.06}, {"time": 1.2, "x": 1, "y": 1}]}]}], [
        node("Back", [stretch(3), image(SKY, raycast=False)]),
        node("icon", [stretch(8), image(raycast=False)]),
        node("price", [rt((1, 0), pivot=(1, 0), pos=(-2, 2), size=(40, 22)), text("0", 18, GOLD, "MiddleRight")])], active=False)
        for i in range(3)]
    form = framed("Form", rt(size=(1040, 600)), "#5b3a1eff", [
        label("Title", rt((0.5, 1), pivot=(0.5, 1), pos=(0, -14), size=(700, 56)), "选择植物和技能", "Choose plants and skills", 40, GOLD),
        node("Info", [rt((0, 1), pivot=(0, 1), pos=(24, -84), size=(200, 240)), image(CARD)], [
            node("Picture", [stretch(12), image(raycast=False)])]),
        node("Plants", [rt((0, 1), pivot=(0, 1), pos=(246, -84), size=(770, 300)), image("#00000000", raycast=False)]),
        label("SkillsCaption", rt((0, 1), pivot=(0, 1), pos=(24, -340), size=(200, 40)), "技能", "Skills", 26, GOLD),
        node("Skills", [rt((0, 1), pivot=(0, 1), pos=(24, -384), size=(912, 110)), image("#00000000", raycast=False)]),
        node("Chosen", [rt((0, 0), pivot=(0, 0), pos=(24, 8), size=(700, 96)), image("#00000040", raycast=False)], slots + skills),
        message_button("ShopButton", rt((1, 1), pivot=(1, 1), pos=(-24, -20), size=(180, 52)), SKY, "技能商店", "Skill shop", path, "ShowShop", 22),
        message_button("PlayButton", rt((1, 0), pivot=(1, 0), pos=(-24, 12), size=(190, 88)), LEAF, "开始", "PLAY", path, "PlayClick", 38),
    ])
    shop = {"name": "Shops", "components": [rt(pos=(0, OFF), size=(560, 360)), slide(unscaled=False)], "children": [
        framed("Form", rt(size=(560, 360)), "#4a2f17ff", [
            label("Title", rt((0.5, 1), pivot=(0.5, 1), pos=(0, -20), size=(500, 60)), "技能商店", "Skill shop", 40, GOLD),
            label("Notice", rt(pos=(0, 10), size=(480, 120)), "在主菜单的商店用金币购买技能。", "Buy skills for gold in the menu's shop.", 26),
            message_button("Close", rt((0.5, 0), pivot=(0.5, 0), pos=(0, 24), size=(200, 64)), LEAF, "返回", "BACK", path, "HidenShop", 28)])]}
    crow = {"name": "ScareCrow", "components": [
        rt(pos=(-588, -520), size=(100, 150)), image(sprite="sprites/ui/Sprout", raycast=False),
        {"type": "Animator", "motions": [
            {"flag": "show", "value": True, "move": True, "position": [-588, -270, 0], "duration": 0.6, "ease": "OutBack"},
            {"flag": "show", "value": False, "move": True, "position": [-588, -520, 0], "duration": 0.4, "ease": "InSine"}]}]}
    return {"name": "PlantAndSkill", "active": False, "components": [
        rt((0, 0), (1, 1), size=(0, 0)),
        {"type": "PlantAndSkill", "shops": f"{path}/Shops", "ScareCrow": f"{path}/ScareCrow", "infoPlant": f"{path}/Form/Info/Picture",
         "plantsTable": f"{path}/Form/Plants", "PlantItemPreb": "UI/PlantItem", "ItemBar": f"{path}/Form/Skills",
         "ItemBarPref": "UI/MagicItem", "PlayButton": f"{path}/Form/PlayButton",
         "plantsSeletedBar": [f"{path}/Form/Chosen/PlantSlot{i}" for i in range(5)],
         "magicSelectedGroup": [f"{path}/Form/Chosen/SkillSlot{i}" for i in range(3)]},
        # Playing slides the whole choice away.
        {"type": "Animator", "motions": [{"flag": "show", "value": True, "move": True, "position": [0, 2 * OFF, 0],
                                          "duration": 0.5, "ease": "InBack"}]}],
        "children": [crow, form, shop]}


def fix_paths(o):
    """The slots' field paths run through Form, which selection() names after building them."""
    if isinstance(o, dict):
        return {k: fix_paths(v) for k, v in o.items()}
    if isinstance(o, list):
        return [fix_paths(v) for v in o]
    if isinstance(o, str) and o.startswith(f"{UI}/PlantAndSkill/Chosen/"):
        return o.replace("/Chosen/", "/Form/Chosen/", 1)
    return o


def hub():
    path = f"{UI}/Hub"
    bump = {"type": "Animator", "motions": [
        {"trigger": "add", "duration": 0.3, "scaleKeys": [{"time": 0, "x": 1, "y": 1}, {"time": 0.12, "x": 1.2, "y": 1.2}, {"time": 0.3, "x": 1, "y": 1}]},
        {"trigger": "remove", "duration": 0.3, "rotationKeys": [{"time": 0, "x": 0}, {"time": 0.08, "x": 6}, {"time": 0.2, "x": -6}, {"time": 0.3, "x": 0}]}]}
    energy = node("EnegyBar", [rt((0, 1), pivot=(0, 1), pos=(14, -142), size=(190, 58)), image(WOOD_EDGE), bump], [
        node("Value", [rt((1, 0.5), pivot=(1, 0.5), pos=(-14, 0), size=(110, 50)), text("300", 34, GOLD, "MiddleRight")]),
        node("Fill", [rt((0, 0.5), pivot=(0, 0.5), pos=(4, 0), size=(58, 50)), image(WOOD, raycast=False)]),
        node("Icon", [rt((0, 0.5), pivot=(0, 0.5), pos=(4, 0), size=(54, 54)), image(sprite="sprites/ui/Energy", raycast=False)]),
    ])
    pause = message_button("PauseButton", rt((1, 1), pivot=(1, 1), pos=(-20, -194), size=(120, 52)), BROWN_BTN, "暂停", "PAUSE", "GameScene", "PauseClick", 24)
    return {"name": "Hub", "components": [
        rt((0, 0), (1, 1), pos=(-OFF * 2, 0), size=(0, 0)), {"type": "HubManager", "EnegyBar": f"{path}/EnegyBar"},
        {"type": "Animator", "motions": [
            {"flag": "show", "value": True, "move": True, "position": [0, 0, 0], "duration": 0.5, "ease": "OutBack"},
            {"flag": "show", "value": False, "move": True, "position": [-OFF * 2, 0, 0], "duration": 0.4, "ease": "InSine"}]}],
        "children": [energy, pause]}


BROWN_BTN = "#7a5230ff"


def cooldown():
    """Waits out of sight; its trigger "show" brings it to the middle for 7 s, popping in and out."""
    up = 60 - OFF
    moves = [{"time": 0, "x": 0, "y": up}, {"time": 6.98, "x": 0, "y": up}, {"time": 7, "x": 0, "y": 0}]
    pops = [{"time": 0, "x": 0.2, "y": 0.2}, {"time": 0.4, "x": 1.15, "y": 1.15}, {"time": 0.6, "x": 1, "y": 1},
            {"time": 6.4, "x": 1, "y": 1}, {"time": 6.9, "x": 0.2, "y": 0.2}]
    return {"name": "Cooldown", "components": [
        rt(pos=(0, OFF), size=(560, 120)), image(WOOD, raycast=False),
        {"type": "Animator", "motions": [{"trigger": "show", "duration": 7, "positionKeys": moves, "scaleKeys": pops}]}],
        "children": [label("Text", stretch(), "准备迎战!", "Get ready!", 64, GOLD)]}


def older_ui():
    caption = {"name": "LevelText", "active": False, "components": [rt((0.5, 1), pivot=(0.5, 1), pos=(0, -136), size=(260, 50)), image(WOOD)],
               "children": [node("Text", [stretch(), text("", 30, GOLD)])]}
    victory = result_dialog("Victory", ("胜利!", "VICTORY!"), LEAF, [
        ("MenuButton", BROWN_BTN, "菜单", "MENU", "MenuClick"), ("ReplayButton", "#c27c0eff", "重玩", "REPLAY", "ReplayClick"),
        ("NextButton", LEAF, "下一关", "NEXT", "NextClick")])
    defeat = result_dialog("Defeated", ("失败!", "DEFEAT!"), BERRY, [
        ("MenuButton", BROWN_BTN, "菜单", "MENU", "MenuClick"), ("ReplayButton", "#c27c0eff", "重玩", "REPLAY", "ReplayClick"),
        ("ContinueButton", LEAF, "继续", "WATCH", "ContinueClick")])
    pause = result_dialog("Pause", ("暂停", "PAUSED"), SKY, [
        ("MenuButton", BROWN_BTN, "菜单", "MENU", "MenuClick"), ("ReplayButton", "#c27c0eff", "重玩", "REPLAY", "ReplayClick"),
        ("ContinueButton", LEAF, "继续", "RESUME", "ContinueClick")])
    return {"name": UI, "layer": "UI", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5, "sortingOrder": 5}],
        "children": [hub(), caption, cooldown(), fix_paths(selection()), pause, victory, defeat]}


def coin():
    return {"name": "GoldDrop", "layer": "Sun", "scale": [0.42, 0.42], "components": [
        {"type": "GoldDrop", "timeDelay": 1.2, "sunBar": [-3.52, 1.88, -8]}, {"type": "BaseOder"},
        {"type": "SpriteRenderer", "sprite": "sprites/ui/Coin"}]}


def main():
    with open(os.path.join(CONTENT, "scenes", "GameScene.json"), encoding="utf-8") as f:
        scene = json.load(f)
    objects = copy.deepcopy(scene["objects"])
    for o in objects:
        if o["name"] != "GameScene":
            continue
        comps = []
        for c in o["components"]:
            if c.get("type") == "CurrentFlowHost":
                c = {"type": "GameManager", "LevelText": f"{UI}/LevelText", "PlantsAndSkillTables": f"{UI}/PlantAndSkill",
                     "GamePause": f"{UI}/Pause", "GameVictory": f"{UI}/Victory", "GameDefead": f"{UI}/Defeated",
                     "ScrowInGame": "CrowSkill", "GameHub": f"{UI}/Hub",
                     "Cooldown": f"{UI}/Cooldown", "GoldDropPrefab": "Prefabs/Coin/GoldDrop"}
            comps.append(c)
        o["components"] = comps
    objects.append(older_ui())
    write("scenes/Game.json", {"objects": objects})
    write("Prefabs/Coin/GoldDrop.json", coin())


if __name__ == "__main__":
    main()
