#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Refs.h"

class Graphics;

// Every sprite and skeleton of content/ on pages of eight, animations cycling, names beneath; or,
// for measuring, a crowd of animated skeletons at game size.
class Gallery {
public:
    struct Item {
        std::string path;  // "sprites/x" or "skeletons/x"
        bool skeleton = false;
    };

    Gallery(engine::Engine& engine, const std::filesystem::path& content);

    // Page 0 is the stage when content has sprites/Board: the board at the battle's zoom with every
    // skeleton standing in a lane; the pages after it hold eight items each.
    int pageCount() const;
    int page() const { return page_; }
    void ShowPage(int page);
    // `count` skeletons (the content's, in turn) spread over the screen at the game's zoom.
    void ShowCrowd(int count);
    // One item filling the screen, for a close look; false when content has no such item.
    bool ShowItem(const std::string& path);
    void DrawLabels(Graphics& graphics) const;
    const std::vector<Item>& items() const { return items_; }

private:
    struct Shown {
        Item item;
        engine::ObjRef object;
        float cx, cy;  // cell centre, screen pixels
    };
    void Clear();
    void ShowStage();
    void Place(const Item& item, float cx, float top, float boxW, float boxH);
    bool hasStage_ = false;
    engine::Object* Make(const Item& item, engine::Object* parent);

    engine::Engine& engine_;
    std::vector<Item> items_;
    std::vector<Shown> shown_;
    engine::ObjRef root_, camera_;
    int page_ = 0;
    bool crowd_ = false;
};
