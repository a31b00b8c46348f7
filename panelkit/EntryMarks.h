#pragma once

namespace engine {
class Image;
}

// The frame of a selection entry and the chosen mark that is the frame's first child.
struct EntryMarks {
    static void ShowFrame(engine::Image* frame, bool shown);
    static void ShowMark(engine::Image* frame, bool shown);
};
