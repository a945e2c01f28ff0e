#include "DocsPictures.h"

#include <filesystem>

void UpdateDocsPicture(const TImage& image, const std::string& name) {
    if (image.Pixels.empty()) return;
    const std::filesystem::path path = std::filesystem::path(TAVIK_DOCS_DIR) / name;
    if (LoadPng(path.string()) == image) return;
    std::filesystem::create_directories(path.parent_path());
    // Parallel tests each write their own file; a temporary name keeps a reader from a half one.
    const std::filesystem::path partial = path.string() + ".partial";
    if (SavePng(image, partial.string())) std::filesystem::rename(partial, path);
}
