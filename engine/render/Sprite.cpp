/*
 * Builds sprites from texture regions, converts their pixel rectangles to texture coordinates and
 * loads them from PNG files. The loader makes a sprite over the whole image with Create, then
 * applies the settings file if there is one. The names listed in Fields are the keys of that file,
 * so renaming one changes the format.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Resources.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/serial/Serial.h"
#include "engine/serial/FieldList.h"

#include <filesystem>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       Vector4 border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    // Zero, negative and NaN ratios all fail the test and become 100, since SpriteRenderer divides
    // by this value.
    sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    sprite->border = border;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    // The size has to be read before the move below empties the pointer; a null texture gives a
    // 0x0 region.
    const Rect rect(0.0f, 0.0f, texture ? static_cast<float>(texture->Width()) : 0.0f,
                    texture ? static_cast<float>(texture->Height()) : 0.0f);
    return Create(std::move(texture), rect);
}

Vector4 Sprite::OuterUV() const {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    // For a 256x128 texture and a 128x64 region at (64, 32) this gives (0.25, 0.25, 0.75, 0.75).
    return {rect.x / w, rect.y / h, (rect.x + rect.width) / w, (rect.y + rect.height) / h};
}

Vector4 Sprite::InnerUV() const {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    // Right and top borders are subtracted from the far edges: a 128x64 region at (64, 32) of a
    // 256x128 texture with borders 16, 8, 16, 8 gives (0.3125, 0.3125, 0.6875, 0.6875).
    return {(rect.x + border.x) / w, (rect.y + border.y) / h, (rect.x + rect.width - border.z) / w,
            (rect.y + rect.height - border.w) / h};
}

void Sprite::RegisterLoader() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    Resources::RegisterLoader<Sprite>({".png"}, [](const ResourceFile& file) -> std::shared_ptr<Sprite> {
        // Only the header is read now: most sprites loaded are never drawn, and those drawn read their file then.
        auto texture = Texture2D::LoadFromFileDeferred(file.file);
        if (!texture) {
            Log::Error("[Sprite] ", file.path, " is not a readable image");
            return nullptr;
        }
        texture->SetName(file.path);
        texture->SetWrapMode(TextureWrapMode::Clamp);
        auto sprite = Create(texture);
        sprite->SetName(file.path);
        std::filesystem::path meta = file.file;
        // The extension is replaced, not appended: Button.png looks for Button.sprite.json.
        meta.replace_extension(".sprite.json");
        if (std::filesystem::exists(meta)) {
            const std::optional<std::string> text = ReadFileText(meta);
            // Parsing into a scratch sprite leaves the real one untouched on failure. A rect in
            // the file is not copied over, so the region stays the whole image.
            Sprite settings;
            if (text && Serial::FromJson(*text, settings)) {
                sprite->border = settings.border;
                sprite->pixelsPerUnit = settings.pixelsPerUnit > 0.0f ? settings.pixelsPerUnit : 100.0f;
                sprite->pivot = settings.pivot;
            } else {
                Log::Warning("[Sprite] ", meta.string(), " is not valid sprite settings; using none");
            }
        }
        return sprite;
    });
}

FieldList<Sprite> Sprite::Fields() {
    return FieldList<Sprite>("Sprite")
        .Add("rect", &Sprite::rect)
        .Add("pivot", &Sprite::pivot)
        .Add("border", &Sprite::border)
        .Add("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

} // namespace engine
