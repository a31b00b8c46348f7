"""Writes the older flow's scenes outside the battle under content/scenes/: its loading scene
"Loading", the home "Menu" with its shop, settings, exit and notice dialogs, the level list "Level"
and the closing scene "Finish", with the shop's entry templates under content/Prefabs/Classic/. Each
scene holds its own canvas (1280x720, origin at the centre, y up); object paths in fields run from the
scene's root objects. Dialogs wait below the screen and slide in and out by their animator flag
"show". Every fixed text is written in both languages. Run it after a change and commit the output."""
from common import write
from panels import image, node, rt, stretch, text

CREAM = "#fff3d6ff"
INK = "#3a1e0cff"
GOLD = "#ffe27aff"
LEVELS_SHOWN = 10  # the plaques of the level list: one per level of the shipped content
HIDDEN_Y = -760    # where a dialog waits, below the screen


def lang(chinese, english):
    return {"type": "LanguageTextComponent", "ChineseText": chinese, "EnglishText": english}


def label(name, rect, chinese, english, size, color=CREAM, align="MiddleCenter"):
    return node(name, [rect, text("", size, color, align), lang(chinese, english)])


def shadowed(name, rect, chinese, english, size, color=GOLD, shadow="#3a1e0cff"):
    x, y = rect["anchoredPosition"]
    back = dict(rect, anchoredPosition=[x + 4, y - 5])
    return [label(name + "Shadow", back, chinese, english, size, shadow), label(name, rect, chinese, english, size, color)]


def button(name, pos, size, face, chinese, english, font=30, anchor=(0.5, 0.5), pivot=(0.5, 0.5), extra=()):
    return node(name, [rt(anchor, pivot=pivot, pos=pos, size=size), image(sprite=f"sprites/classic/{face}"),
                       {"type": "Button"}] + list(extra), [
        label("Label", stretch(), chinese, english, font, CREAM)])


def slide(shown=(0, 0)):
    """The dialog's animator: "show" true slides it up to its place, false back below the screen."""
    return {"type": "Animator", "motions": [
        {"flag": "show", "value": True, "move": True, "position": [shown[0], shown[1], 0], "duration": 0.45,
         "ease": "OutBack", "unscaled": True},
        {"flag": "show", "value": False, "move": True, "position": [shown[0], HIDDEN_Y, 0], "duration": 0.35,
         "ease": "InBack", "unscaled": True}]}


def dialog(name, size, component, children, title):
    w, h = size
    return node(name, [rt(pos=(0, HIDDEN_Y), size=size), image(sprite="sprites/classic/Board"), slide(), component], [
        node("Banner", [rt((0.5, 1), pivot=(0.5, 0.5), pos=(0, -6), size=(min(w - 40, 420), 86)),
                        image(sprite="sprites/classic/Banner", raycast=False)], [
            label("Title", rt(pos=(0, 4), size=(300, 60)), title[0], title[1], 38, CREAM)]),
    ] + children)


def canvas(children):
    return {"name": "Canvas", "layer": "UI", "components": [
        {"type": "RectTransform"},
        {"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5, "sortingOrder": 0}],
        "children": children}


SOUNDS = {"type": "SoundManager", "MusicList": ["Sounds/BGM"], "listSound": ["Sounds/Button", "Sounds/Win", "Sounds/Lost"]}


def scene(objects, first=False):
    """An older scene: its camera, the language manager, the sound manager (the first one stays for
    the flow), then its own objects; the first scene of the flow also leaves the audio player."""
    base = [{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Camera", "orthographicSize": 2.55, "backgroundColor": "#2a1830ff"}]},
            {"name": "LanguageManager", "components": [{"type": "LanguageManager"}]}]
    if first:
        base.append({"name": "BKMusic", "components": [{"type": "BKMusic"}]})
    base.append({"name": "SoundManager", "components": [SOUNDS]})
    return {"objects": base + objects}


def backdrop(name):
    return node("Backdrop", [stretch(), image(sprite=f"sprites/classic/{name}", raycast=False)])


def loading():
    bar = node("Bar", [rt((0.5, 0), pivot=(0.5, 0), pos=(0, 80), size=(720, 34)), image(INK, raycast=False)], [
        node("Fill", [stretch(5), image(sprite="sprites/ui/BarFill", raycast=False, imageType="Filled",
                                        fillMethod="Horizontal", fillAmount=0)]),
        node("Coin", [rt((0, 0.5), pivot=(0.5, 0.5), pos=(0, 0), size=(58, 58)),
                      image(sprite="sprites/classic/Coin", raycast=False)])])
    children = [backdrop("LoadBackdrop")]
    children += shadowed("Title", rt((0.5, 1), pivot=(0.5, 1), pos=(0, -130), size=(1000, 130)), "LANEHOLD", "LANEHOLD", 104)
    children += [label("Subtitle", rt((0.5, 1), pivot=(0.5, 1), pos=(0, -262), size=(900, 56)), "秋日花园", "The autumn garden",
                       40, CREAM),
                 bar,
                 label("Caption", rt((0.5, 0), pivot=(0.5, 0), pos=(0, 126), size=(720, 44)), "正在加载…", "Loading…", 30)]
    loader = {"name": "LoadManager", "components": [{"type": "LoadManager", "Bar": "Canvas/Bar/Fill"}]}
    return scene([canvas(children), loader], first=True)


def gold_bar(x, y, plus=True):
    """Child 0 is the gold text; the coin sits at its left, the plus at its right."""
    children = [node("Gold", [rt((0, 0), (1, 1), pos=(22, 0), size=(-110, 0)), text("0", 34, GOLD, "MiddleCenter")]),
                node("Coin", [rt((0, 0.5), pivot=(0.5, 0.5), pos=(8, 0), size=(70, 70)),
                              image(sprite="sprites/classic/Coin", raycast=False)])]
    if plus:
        children.append(node("Plus", [rt((1, 0.5), pivot=(0.5, 0.5), pos=(-6, 0), size=(54, 54)),
                                      image(sprite="sprites/classic/ButtonGreen"), {"type": "Button"}],
                             [node("Label", [stretch(), text("+", 38, CREAM)])]))
    return node("GoldBar", [rt((0, 1), pivot=(0, 1), pos=(x, y), size=(270, 64)), image("#3a1e0cc0", raycast=False)],
                children)


def shop_dialog():
    info = [
        node("ItemIcon", [rt((0, 1), pivot=(0.5, 0.5), pos=(150, -170), size=(150, 150))]),
        node("ItemName", [rt((0, 1), pivot=(0.5, 0.5), pos=(150, -268), size=(250, 40)), text("", 30, INK)]),
        node("Content", [rt((0, 1), pivot=(0.5, 1), pos=(150, -292), size=(250, 80)),
                         dict(text("", 20, INK, bold=False), wrap=True)]),
        node("ItemPrice", [rt((0, 1), pivot=(0, 0.5), pos=(330, -120), size=(300, 36)), text("", 26, INK, "MiddleLeft")]),
        node("ItemSll", [rt((0, 1), pivot=(0, 0.5), pos=(330, -160), size=(300, 36)), text("", 26, INK, "MiddleLeft")]),
        node("Sll", [rt((0, 1), pivot=(0, 0.5), pos=(330, -200), size=(300, 36)), text("", 26, INK, "MiddleLeft")]),
        node("TableItem", [rt((0, 0), pivot=(0, 0), pos=(330, 108), size=(440, 212))]),
        button("BuyButton", (-150, 22), (200, 64), "ButtonGreen", "购买", "BUY", 32, anchor=(1, 0), pivot=(0.5, 0)),
        button("CloseButton", (-40, -40), (64, 64), "ButtonRed", "X", "X", 32, anchor=(1, 1)),
        node("GoldLine", [rt((0, 0), pivot=(0, 0), pos=(40, 26), size=(220, 56)), image("#3a1e0cc0", raycast=False)], [
            node("Coin", [rt((0, 0.5), pivot=(0.5, 0.5), pos=(6, 0), size=(56, 56)),
                          image(sprite="sprites/classic/Coin", raycast=False)]),
            node("Gold", [rt((0, 0), (1, 1), pos=(18, 0), size=(-60, 0)), text("0", 30, GOLD)])]),
    ]
    path = "Canvas/Shop"
    comp = {"type": "Shop", "ItemIcon": f"{path}/ItemIcon", "ItemName": f"{path}/ItemName", "ItemPrice": f"{path}/ItemPrice",
            "ItemSll": f"{path}/ItemSll", "Content": f"{path}/Content", "sll": f"{path}/Sll", "TableItem": f"{path}/TableItem",
            "ItemPrefab": "Prefabs/Classic/ShopItem", "goldBar": f"{path}/GoldLine/Gold", "buyBtn": f"{path}/BuyButton",
            "closeBtn": f"{path}/CloseButton"}
    return dialog("Shop", (820, 540), comp, info, ("商店", "Shop"))


def figure(name, skeleton, x, icon, chinese, english, button_name):
    """A settings figure: child 0 its skeleton, child 1 the shadow it stands on, child 2 the switch icon
    (child 0 a label); pressing the figure turns the switch."""
    return node(name, [rt(pos=(x, 20), size=(220, 260)), image("#00000000"), {"type": "Button"}], [
        # Drawn by the canvas, not the world.
        node("Skeleton", [rt(pos=(0, 40), size=(180, 180)), {"type": "MeshRenderer", "enabled": False},
                          {"type": "SkeletonAnimation", "skeleton": f"skeletons/classic/{skeleton}",
                           "animation": "stand" if skeleton == "DrumFigure" else "animation"},
                          {"type": "SkeletonGraphic", "raycastTarget": False}]),
        node("Shadow", [rt(pos=(0, -38), size=(170, 34)), image(sprite="sprites/classic/Shadow", raycast=False)]),
        node("Icon", [rt((0.5, 0), pivot=(0.5, 0), pos=(-46, 0), size=(66, 66)), image(sprite=f"sprites/classic/{icon}", raycast=False)], [
            node("Label", [rt((1, 0.5), pivot=(0, 0.5), pos=(10, 0), size=(110, 50)), text("", 30, INK, "MiddleLeft")]
                 + ([lang(chinese, english)] if chinese else []))]),
    ])


def setting_dialog():
    path = "Canvas/Setting"
    children = [
        figure("Musics", "DrumFigure", -150, "MusicOn", "音乐", "Music", "MusicButton"),
        figure("Sounds", "HornFigure", 150, "SoundOn", None, None, "SoundButton"),
        button("OkButton", (0, 34), (200, 70), "ButtonGreen", "确定", "OK", 32, anchor=(0.5, 0), pivot=(0.5, 0)),
    ]
    comp = {"type": "Setting", "Musics": f"{path}/Musics", "Sounds": f"{path}/Sounds",
            "iconMusic": ["sprites/classic/MusicOn", "sprites/classic/MusicOff"],
            "iconSound": ["sprites/classic/SoundOn", "sprites/classic/SoundOff"],
            "musicBtn": f"{path}/Musics", "soundBtn": f"{path}/Sounds", "okBtn": f"{path}/OkButton"}
    return dialog("Setting", (640, 460), comp, children, ("设置", "Settings"))


def exit_dialog():
    path = "Canvas/Quit"
    children = [
        label("Question", rt(pos=(0, 30), size=(480, 110)), "要离开花园吗?", "Leave the garden?", 36, INK),
        button("OkButton", (-110, 34), (190, 70), "ButtonRed", "离开", "LEAVE", 30, anchor=(0.5, 0), pivot=(0.5, 0)),
        button("CancelButton", (110, 34), (190, 70), "ButtonGreen", "留下", "STAY", 30, anchor=(0.5, 0), pivot=(0.5, 0)),
    ]
    comp = {"type": "ExitDialog", "okBtn": f"{path}/OkButton", "cancelBtn": f"{path}/CancelButton"}
    return dialog("Quit", (560, 340), comp, children, ("退出", "Exit"))


def popup_dialog(chinese, english):
    path = "Canvas/Popup"
    children = [
        label("Message", rt(pos=(0, 26), size=(500, 130)), chinese, english, 30, INK),
        button("OkButton", (0, 34), (190, 70), "ButtonGreen", "好的", "OK", 30, anchor=(0.5, 0), pivot=(0.5, 0)),
    ]
    return dialog("Popup", (580, 360), {"type": "Popup", "okBtn": f"{path}/OkButton"}, children, ("提示", "Note"))


def menu():
    path = "Canvas"
    children = [backdrop("MenuBackdrop")]
    children += shadowed("Title", rt((0.5, 1), pivot=(0.5, 1), pos=(0, -110), size=(1000, 130)), "LANEHOLD", "LANEHOLD", 110)
    children += [
        label("Subtitle", rt((0.5, 1), pivot=(0.5, 1), pos=(0, -240), size=(900, 50)), "守住秋天的花园", "Guard the autumn garden",
              36, CREAM),
        gold_bar(24, -20),
        node("PlayButton", [rt(pos=(0, -60), size=(320, 110)), image(sprite="sprites/classic/ButtonGreen"),
                            {"type": "PlayButton", "MainUI": "HomeManager"}],
             [label("Label", stretch(), "开始", "PLAY", 54, CREAM)]),
        button("ShopButton", (-250, -210), (220, 80), "ButtonAmber", "商店", "SHOP", 32),
        button("SettingButton", (0, -210), (220, 80), "ButtonAmber", "设置", "SETTINGS", 30),
        button("ExitButton", (250, -210), (220, 80), "ButtonRed", "退出", "EXIT", 32),
        node("ImageDrop", [rt((0.5, 1), pivot=(0.5, 0), pos=(0, 20), size=(520, 250)),
                           image(sprite="sprites/classic/IntroSign", raycast=False),
                           {"type": "Animator", "motions": [
                               {"trigger": "play", "move": True, "position": [0, 150, 0], "duration": 0.9,
                                "ease": "OutBounce"},
                               {"trigger": "drop", "move": True, "position": [0, -900, 0], "duration": 0.5,
                                "ease": "InBack"}]}],
             [label("Label", rt(pos=(0, 10), size=(380, 70)), "欢迎回来!", "Welcome back!", 40, INK)]),
        shop_dialog(),
        setting_dialog(),
        exit_dialog(),
    ]
    home = {"name": "HomeManager", "components": [{
        "type": "HomeManager", "Quit": f"{path}/Quit", "Shop": f"{path}/Shop", "Setting": f"{path}/Setting",
        "Exit": f"{path}/Quit", "GoldBar": f"{path}/GoldBar", "ImageDrop": f"{path}/ImageDrop",
        "shopBtn": f"{path}/ShopButton", "settingBtn": f"{path}/SettingButton", "exitBtn": f"{path}/ExitButton",
        "rubyBtn": f"{path}/GoldBar/Plus"}]}
    return scene([canvas(children), home])


def plaque(i):
    x = (i % 5 - 2) * 190
    y = 90 if i < 5 else -110
    return node(f"Level{i}", [rt(pos=(x, y), size=(150, 150)), image(sprite="sprites/classic/PlaqueLocked"),
                              {"type": "Button"}, {"type": "LevelItem", "unlock": f"Canvas/Levels/Level{i}/Open"}], [
        node("Lock", [rt(pos=(0, 0), size=(70, 70)), image(sprite="sprites/ui/Padlock", raycast=False)]),
        node("Open", [stretch(), image(sprite="sprites/classic/PlaqueOpen", raycast=False)], [
            node("Number", [stretch(), text("", 56, INK)])], active=False),
    ])


def level():
    children = [backdrop("LevelBackdrop")]
    children += shadowed("Title", rt((0.5, 1), pivot=(0.5, 1), pos=(0, -30), size=(900, 90)), "选择关卡", "Choose a level", 64)
    children += [
        node("Levels", [rt(pos=(0, -20), size=(1000, 400))], [plaque(i) for i in range(LEVELS_SHOWN)]),
        button("BackButton", (24, 24), (200, 72), "ButtonAmber", "返回", "BACK", 32, anchor=(0, 0), pivot=(0, 0)),
    ]
    levels = {"name": "LevelManager", "components": [{
        "type": "LevelManager", "levelList": [f"Canvas/Levels/Level{i}" for i in range(LEVELS_SHOWN)],
        "backBtn": "Canvas/BackButton"}]}
    return scene([canvas(children), levels])


def finish():
    children = [backdrop("FinishBackdrop")]
    children += shadowed("Title", rt(pos=(0, 60), size=(1000, 120)), "花园晚安", "Good night, garden", 80)
    children += [label("Subtitle", rt(pos=(0, -50), size=(900, 56)), "下次再来守护它吧!", "Come back and guard it again soon!",
                       34, CREAM)]
    # A farewell chime, silent while the older sound switch is off.
    chime = {"name": "Chime", "components": [{"type": "AudioSource", "clip": "Sounds/Bell", "playOnAwake": True},
                                             {"type": "SoundFX"}]}
    return scene([canvas(children), chime, {"name": "Finish", "components": [{"type": "Finish"}]}])


def shop_item():
    return node("ShopItem", [rt(size=(100, 100)), image(sprite="sprites/classic/PlaqueOpen"), {"type": "Button"},
                             {"type": "ShopItem", "icon": "Icon", "values": "Price/Value", "Touch": "Prefabs/Classic/ShopMark"}], [
        node("Icon", [rt(pos=(0, 8), size=(64, 64)), image(raycast=False)]),
        node("Price", [rt((0.5, 0), pivot=(0.5, 0.5), pos=(0, 0), size=(90, 30)), image("#3a1e0cd0", raycast=False)], [
            node("Coin", [rt((0, 0.5), pivot=(0.5, 0.5), pos=(8, 0), size=(28, 28)),
                          image(sprite="sprites/classic/Coin", raycast=False)]),
            node("Value", [rt((0, 0), (1, 1), pos=(10, 0), size=(-24, 0)), text("", 20, GOLD)])]),
    ])


def shop_mark():
    return node("ShopMark", [rt(size=(40, 40)), image(sprite="sprites/classic/Mark", raycast=False)])


if __name__ == "__main__":
    write("scenes/Loading.json", loading())
    write("scenes/Menu.json", menu())
    write("scenes/Level.json", level())
    write("scenes/Finish.json", finish())
    write("Prefabs/Classic/ShopItem.json", shop_item())
    write("Prefabs/Classic/ShopMark.json", shop_mark())
