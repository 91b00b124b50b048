// Orvex::Texture: one OpenGL 2D texture, a readable copy of its pixels and an
// apparent size that sprites normalise their frame rectangles by.
// Images are decoded with stb_image as RGBA and kept bottom row first, the
// order they are uploaded in, so t = 0 is the image's bottom edge.
// Depends on Orvex-GL.h; needs a current GL context for load/unload/bind.
// Reads outside the image answer 0.
#pragma once

#include <cstddef>
#include <string>

namespace Orvex {

// Empty base of loadable resources (the resource manager deletes through it,
// hence the virtual destructor).
class Resource {
public:
    Resource() {}
    virtual ~Resource() {}
};

class Texture : public Resource {
public:
    Texture();
    // Wraps an existing GL texture (a render target's colour texture): no
    // pixel copy, not loaded, apparent size w x h.
    Texture(unsigned texture, unsigned w, unsigned h);
    explicit Texture(const std::string& path);
    explicit Texture(const char* path);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    bool load(const std::string& path);
    bool load(const char* path);
    // Starts decoding the image at `path` on a thread of its own, so that a
    // later load() of the same path only waits for it and uploads.
    static void decodeAhead(const std::string& path);
    // Takes ownership of `pixels` (w * h RGBA bytes, top row first, from
    // malloc or calloc); the rows are flipped in place.
    bool loadLinearFromMemory(unsigned char* pixels, unsigned w, unsigned h);

    unsigned getRGBPixel(unsigned x, unsigned y) const;  // 0xAABBGGRR
    unsigned getBGRPixel(unsigned x, unsigned y) const;  // 0xAARRGGBB
    unsigned get(unsigned x, unsigned y) const;          // 0xAARRGGBB

    bool reload();
    void unload();
    void bind();

    unsigned getWidth() const { return apparentWidth; }
    unsigned getHeight() const { return apparentHeight; }
    unsigned getTexture() const { return texture; }
    void setApparentSize(unsigned w, unsigned h);

    bool isLoaded() const { return loaded; }
    int getImageWidth() const { return imageWidth; }
    int getImageHeight() const { return imageHeight; }
    const std::string& getPath() const { return path; }

private:
    bool pixelIndex(unsigned x, unsigned y, size_t& index) const;
    void upload(int filter);

    unsigned char* pixels = nullptr;
    unsigned texture = 0;
    int imageWidth = 1;
    int imageHeight = 1;
    unsigned apparentWidth = 1;
    unsigned apparentHeight = 1;
    bool loaded = false;
    bool pixelsFromMemory = false;
    std::string path;
};

}  // namespace Orvex
