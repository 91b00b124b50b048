// The sprite table's rows and the frame-rule reader. No GL, no engine: the
// atlas painter links this file alone. Point lists are parsed on every call;
// they are short and read only at start-up.
#include "SpriteTable.h"

#include <cstdio>
#include <cstring>

namespace SpriteTable {

namespace {

#define QST_MAKE_ROW(g, made, frames, ...) SpriteRow{#g, #made[0], frames, __VA_ARGS__},
#define QST_MAKE_ROW_IN(g, i, made, frames, ...) \
    SpriteRow{#g "[" #i "]", #made[0], frames, __VA_ARGS__},

const std::vector<SpriteRow> kRows = {QUORLS_SPRITE_TABLE(QST_MAKE_ROW, QST_MAKE_ROW_IN)};

// Point number k of a "(x, y); (x, y)" list.
bool listPoint(const char* text, int k, FramePoint& out) {
    const char* p = text;
    for (int i = 0; p && *p; ++i) {
        const char* open = std::strchr(p, '(');
        if (!open) return false;
        int x = 0, y = 0;
        if (std::sscanf(open, "(%d , %d )", &x, &y) != 2) return false;
        if (i == k) {
            out = FramePoint{x, y};
            return true;
        }
        p = std::strchr(open, ')');
        if (p) ++p;
    }
    return false;
}

}  // namespace

const std::vector<SpriteRow>& rows() { return kRows; }

const SpriteRow* find(const std::string& global) {
    for (const SpriteRow& row : kRows)
        if (global == row.global) return &row;
    return nullptr;
}

bool framePoint(const SpriteRow& row, int k, FramePoint& out, const std::function<int()>& random) {
    if (k < 0 || k >= row.frames) return false;
    switch (row.rule.kind) {
        case FrameRule::Formula: out = row.rule.formula(k); return true;
        case FrameRule::List: return listPoint(row.rule.points, k, out);
        case FrameRule::Random: {
            int rx = random ? random() : 0;
            int ry = random ? random() : 0;
            out = FramePoint{row.rule.baseX + rx, row.rule.baseY + ry};
            return true;
        }
    }
    return false;
}

Area randomArea(const SpriteRow& row) {
    return Area{row.rule.baseX, row.rule.baseY, 99 + row.rectWidth, 99 + row.rectHeight};
}

}  // namespace SpriteTable
