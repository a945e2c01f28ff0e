// Many spin boxes on one window: cells of 152 x 26 pixels in rows of 25, each holding a control
// of 148 x 23 configured like the demo's first one (ours, or Qt's QDoubleSpinBox).
#pragma once

constexpr int GridColumns = 25;
constexpr int GridCellWidth = 152;
constexpr int GridCellHeight = 26;
constexpr int GridControlWidth = 148;
constexpr int GridControlHeight = 23;

constexpr int GridWindowWidth() { return GridColumns * GridCellWidth; }
constexpr int GridWindowHeight(int cells) { return (cells + GridColumns - 1) / GridColumns * GridCellHeight; }
constexpr int GridCellLeft(int index) { return index % GridColumns * GridCellWidth; }
constexpr int GridCellTop(int index) { return index / GridColumns * GridCellHeight; }
