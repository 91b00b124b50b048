// Drawing the same 2,000 sprites, each of ours beside its SFML counterpart:
// the game's per-sprite path (draw_sprite each frame: frame, position,
// flips, scale, alpha, colour, then one draw call) against sf::Sprite
// (position, then one draw call), and our class-wide batch (every quad
// pushed, one upload, one draw call) against one sf::VertexArray (every quad
// appended, one draw call). Our bare draw() is kept for reference. Each
// iteration ends with glFinish so the GPU work
// (Mesa's software rasteriser under Xvfb, on threads of its own) is
// counted: wall-clock time. Run under xvfb-run. After the figures, the
// ratio of each of ours to its SFML counterpart, measured interleaved.
//
// The comparison is kept like for like: the same placements and 10 x 10
// frames, the same 64 x 64 atlas sampled with the same (nearest) filter, the
// same window and context settings (the game's: no depth buffer), source-
// over alpha blending on, and the same clear-draw-glFinish frame.
#include <benchmark/benchmark.h>

#include <SFML/Graphics.hpp>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "../InterleavedRatio.h"
#include "GlobalFunctions.h"
#include "Orvex-GL.h"
#include "Orvex-Quicky.h"
#include "Orvex-Renderer.h"
#include "Orvex-Shader.h"
#include "Orvex-ShaderBuilder.h"
#include "Orvex-Sprite.h"
#include "Orvex-SpriteBatch.h"
#include "Orvex-Texture.h"

namespace {

const int SPRITES = 2000;
const int ATLAS = 64;

// Both windows, ours and SFML's: the game's own request (no depth or
// stencil buffer, OpenGL 2.0).
sf::ContextSettings contextSettings() { return sf::ContextSettings(0, 0, 0, 2, 0); }

struct Placement {
    float x, y;
    int frameX, frameY;
};

std::vector<Placement> placements() {
    std::vector<Placement> out;
    unsigned seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (int i = 0; i < SPRITES; ++i)
        out.push_back(
            {float(next() % 310), float(next() % 470), int(next() % 6) * 10, int(next() % 6) * 10});
    return out;
}

std::vector<unsigned char> atlasPixels() {
    std::vector<unsigned char> rgba(ATLAS * ATLAS * 4);
    for (int i = 0; i < ATLAS * ATLAS; ++i) {
        rgba[i * 4 + 0] = (unsigned char)(i * 7);
        rgba[i * 4 + 1] = (unsigned char)(i * 13);
        rgba[i * 4 + 2] = (unsigned char)(i * 29);
        rgba[i * 4 + 3] = 255;
    }
    return rgba;
}

Orvex::Shader* buildShader(const std::string& name) {
    const std::string dir = std::string(QUORLS_SOURCE_DIR) + "/data/shaders/";
    return Orvex::ShaderBuilder::BuildSpriteShader(dir + name + ".vsh", dir + name + ".fsh");
}

// Our engine's side: a window, renderer, shaders, atlas and 2,000 sprites.
struct Engine {
    sf::Window window{sf::VideoMode(320, 480), "orvex", sf::Style::Titlebar, contextSettings()};
    std::unique_ptr<Orvex::Renderer> renderer;
    Orvex::Shader* spriteShader = nullptr;
    Orvex::Shader* batchShader = nullptr;
    Orvex::Texture atlas;
    std::unique_ptr<Orvex::SpriteBatch> batch;
    std::vector<std::unique_ptr<Orvex::Sprite>> sprites;

    Engine() {
        window.setActive(true);
        renderer.reset(new Orvex::Renderer(nullptr, Orvex::OpenGL2() ? 2 : 1));
        renderer->forceDisplaySize(320, 480);
        renderer->resetVirtualRenderTarget();
        Orvex::__quickyRenderer = renderer.get();
        glEnable(GL_SCISSOR_TEST);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        spriteShader = buildShader("Shader");
        batchShader = buildShader("XTremeBatch");
        Orvex::Sprite::setSpriteShader(spriteShader);
        unsigned char* pixels = static_cast<unsigned char*>(malloc(ATLAS * ATLAS * 4));
        const std::vector<unsigned char> source = atlasPixels();
        std::copy(source.begin(), source.end(), pixels);
        atlas.loadLinearFromMemory(pixels, ATLAS, ATLAS);
        // Sampled like the game's sprites (loaded from files) and like
        // sf::Texture by default: nearest texel.
        atlas.bind();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        batch.reset(
            new Orvex::SpriteBatch(unsigned(batchShader->getUniformIDFromName("supermatrix"))));
        Orvex::Sprite::SetBatcher(batch.get());
        for (const Placement& p : placements()) {
            sprites.emplace_back(new Orvex::Sprite(renderer.get()));
            Orvex::Sprite* s = sprites.back().get();
            s->setTexture(&atlas);
            s->setSize(10, 10);
            s->setSubrectPixels(0, p.frameX, p.frameY, 10, 10);
            s->setX(p.x);
            s->setY(p.y);
        }
        // Warm up: the first direct draw of each frame builds its buffer.
        begin();
        spriteShader->makeActive();
        for (auto& s : sprites) s->draw();
        glFinish();
    }

    // Static: destroyed after main returns, when SFML's window (and with it
    // the current context) may be gone. Our context comes back first, so
    // the members below free their GL objects in it.
    ~Engine() { window.setActive(true); }

    void begin() {
        window.setActive(true);
        renderer->resetVirtualRenderTarget();
        glClear(GL_COLOR_BUFFER_BIT);
        atlas.bind();
    }
};

Engine& engine() {
    static Engine e;
    return e;
}

// One frame of each way, each ending with glFinish.
void orvexDirectFrame(Engine& e) {
    e.begin();
    Orvex::Shader::currentProgram = 99999;
    e.spriteShader->makeActive();
    for (auto& s : e.sprites) s->draw();
    glFinish();
}

void orvexBatchFrame(Engine& e) {
    e.begin();
    Orvex::Sprite::BeginBatch();
    for (auto& s : e.sprites) s->draw();
    Orvex::Sprite::EndBatch();
    Orvex::Shader::currentProgram = 99999;
    e.batchShader->makeActive();
    Orvex::Sprite::RenderBatch();
    glFinish();
}

// The game's path: draw_sprite sets the frame, position, flips, scale,
// alpha and colour of the sprite, then draws it.
void orvexDrawSpriteFrame(Engine& e, const std::vector<Placement>& where) {
    e.begin();
    Orvex::Shader::currentProgram = 99999;
    e.spriteShader->makeActive();
    for (size_t i = 0; i < e.sprites.size(); ++i)
        draw_sprite(e.sprites[i].get(), 0, where[i].x, where[i].y);
    glFinish();
}

// SFML's side: its own window and texture, from the same pixels.
struct Sfml {
    sf::RenderWindow window{sf::VideoMode(320, 480), "sfml", sf::Style::Titlebar,
                            contextSettings()};
    sf::Texture texture;
    std::vector<Placement> where = placements();
    std::vector<sf::Sprite> sprites;
    sf::VertexArray quads{sf::Quads};

    Sfml() {
        sf::Image image;
        const std::vector<unsigned char> pixels = atlasPixels();
        image.create(ATLAS, ATLAS, pixels.data());
        texture.loadFromImage(image);
        texture.setSmooth(false);  // nearest, as our atlas
        for (const Placement& p : where)
            sprites.emplace_back(texture, sf::IntRect(p.frameX, p.frameY, 10, 10));
    }

    // sf::Sprite with its position set each frame, as draw_sprite does.
    void spriteFrame() {
        window.setActive(true);
        window.clear();
        for (size_t i = 0; i < sprites.size(); ++i) {
            sprites[i].setPosition(where[i].x, where[i].y);
            window.draw(sprites[i]);
        }
        glFinish();
    }

    // One vertex array filled with every quad each frame, as our batch is.
    void vertexArrayFrame() {
        window.setActive(true);
        window.clear();
        quads.clear();
        for (const Placement& p : where) {
            const float u = float(p.frameX), v = float(p.frameY);
            quads.append(sf::Vertex({p.x, p.y}, {u, v}));
            quads.append(sf::Vertex({p.x + 10, p.y}, {u + 10, v}));
            quads.append(sf::Vertex({p.x + 10, p.y + 10}, {u + 10, v + 10}));
            quads.append(sf::Vertex({p.x, p.y + 10}, {u, v + 10}));
        }
        window.draw(quads, &texture);
        glFinish();
    }
};

void BM_OrvexDirect(benchmark::State& state) {
    Engine& e = engine();
    for (auto _ : state) orvexDirectFrame(e);
    state.SetItemsProcessed(state.iterations() * SPRITES);
}

void BM_OrvexBatch(benchmark::State& state) {
    Engine& e = engine();
    for (auto _ : state) orvexBatchFrame(e);
    state.SetItemsProcessed(state.iterations() * SPRITES);
}

void BM_OrvexDrawSprite(benchmark::State& state) {
    Engine& e = engine();
    const std::vector<Placement> where = placements();
    for (auto _ : state) orvexDrawSpriteFrame(e, where);
    state.SetItemsProcessed(state.iterations() * SPRITES);
}

void BM_SFMLSprite(benchmark::State& state) {
    engine();  // the same process state as ours
    Sfml sfml;
    for (auto _ : state) sfml.spriteFrame();
    state.SetItemsProcessed(state.iterations() * SPRITES);
}

void BM_SFMLVertexArray(benchmark::State& state) {
    engine();
    Sfml sfml;
    for (auto _ : state) sfml.vertexArrayFrame();
    state.SetItemsProcessed(state.iterations() * SPRITES);
}

// Each of ours against its SFML counterpart, interleaved: a sample is 20 frames.
void printRatios() {
    Engine& e = engine();
    static Sfml* sfml = new Sfml;  // kept to the end: its window outlives main
    const std::vector<Placement> where = placements();
    auto frames = [](auto frame) {
        return [frame] {
            return interleaved::wallSeconds([&] {
                for (int i = 0; i < 20; ++i) frame();
            });
        };
    };
    const int rounds = 15;
    interleaved::compareAndPrint(std::cout, "draw_sprite / sf::Sprite", rounds,
                                 frames([] { sfml->spriteFrame(); }),
                                 frames([&] { orvexDrawSpriteFrame(e, where); }));
    interleaved::compareAndPrint(std::cout, "bare draw / sf::Sprite", rounds,
                                 frames([] { sfml->spriteFrame(); }),
                                 frames([&] { orvexDirectFrame(e); }));
    interleaved::compareAndPrint(std::cout, "batch / sf::VertexArray", rounds,
                                 frames([] { sfml->vertexArrayFrame(); }),
                                 frames([&] { orvexBatchFrame(e); }));
}

}  // namespace

BENCHMARK(BM_OrvexDirect)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_OrvexDrawSprite)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SFMLSprite)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_OrvexBatch)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SFMLVertexArray)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    printRatios();
    benchmark::Shutdown();
    return 0;
}
