#include "engine/render/TransitionShader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;

// A picture face in 3D (x right, y up, z away from the viewer; the screen is z = 0),
// projected with a pinhole at distance d in front of the screen's centre.
struct Face {
    Texture* texture = nullptr;
    std::array<Vector3, 2> bottom;  // left and right bottom corners; tops are at y + 1
    float u0 = 0, u1 = 1;           // texture columns at the left and right edge
    Color tint{1, 1, 1, 1};
    bool mirrored = false;  // drawn reflected left-right, the picture itself kept upright
    float depth() const { return (bottom[0].z + bottom[1].z) * 0.5f; }
};

// An upright edge of a face: the 3D bottom corner p (its top is at y + 1) seen through the
// pinhole at distance d.
UprightEdge Project(Vector3 p, float u, float d, bool mirrored) {
    const float s = d / std::max(0.05f, d + p.z);
    const float x = 0.5f + (p.x - 0.5f) * s;
    return {mirrored ? 1 - x : x, 0.5f - 0.5f * s, 0.5f + 0.5f * s, mirrored ? 1 - u : u, 1 / s};
}

void DrawFace(const Face& face, float d) {
    const UprightEdge a = Project(face.bottom[0], face.u0, d, face.mirrored);
    const UprightEdge b = Project(face.bottom[1], face.u1, d, face.mirrored);
    // Seen from behind (its columns run the other way on the screen) a face is the inside
    // of a cube turning in, hidden behind the face in front: not drawn.
    if ((b.x - a.x) * (b.u - a.u) < 0) return;
    Graphics::DrawUprightQuad(face.texture, a, b, face.tint, BlendMode::Opaque);
}

void DrawSorted(std::vector<Face> faces, float d) {
    std::stable_sort(faces.begin(), faces.end(),
                     [](const Face& a, const Face& b) { return a.depth() > b.depth(); });
    for (const Face& face : faces) DrawFace(face, d);
}

float Distance(float perspective) {
    return 1.f / std::max(0.05f, perspective);
}

}  // namespace

const char* TransitionShader::NameOf(Shape shape) {
    switch (shape) {
        case Shape::Fold:
            return "Fold";
        case Shape::PageCurl:
            return "PageCurl";
        case Shape::Cube:
            return "Cube";
        case Shape::Swap:
            return "Swap";
        case Shape::Gate:
            return "Gate";
    }
    return "Fold";
}

void TransitionShader::RegisterAll() {
    for (Shape shape : {Shape::Fold, Shape::PageCurl, Shape::Cube, Shape::Swap, Shape::Gate})
        Shader::Register(std::string("Shaders/Transition") + NameOf(shape),
                         [shape] { return std::make_shared<TransitionShader>(shape); });
}

void TransitionShader::SetDefaults(Material& m) const {
    m.SetFloat("_Progress", 0);
    m.SetTexture("_SecondTex", nullptr);
    switch (shape_) {
        case Shape::Fold:
            m.SetFloat("_Shading", 0.5f);
            break;
        case Shape::PageCurl:
            m.SetFloat("_Radius", 0.2f);
            m.SetFloat("_Shadows", 1);
            break;
        case Shape::Cube:
            m.SetFloat("_Perspective", 0.7f);
            m.SetFloat("_Zoom", 0.3f);
            break;
        case Shape::Swap:
        case Shape::Gate:
            m.SetFloat("_Perspective", shape_ == Shape::Swap ? 0.2f : 0.4f);
            m.SetFloat("_Depth", 3);
            break;
    }
    m.SetFloat("_Reflection", 0.4f);
    m.SetFloat("_Elevation", 3);
    m.SetFloat("_Mirror", 0);
}

void TransitionShader::Render(Texture* source, const Material& m) const {
    const float p = std::clamp(m.GetFloat("_Progress"), 0.f, 1.f);
    std::shared_ptr<Texture> second = m.GetTexture("_SecondTex");
    Texture* a = source ? source : Texture::white().get();
    Texture* b = second ? second.get() : Texture::white().get();
    const bool mirror = m.GetFloat("_Mirror") > 0.5f;
    Graphics::Clear(Color::black());
    if (p <= 0) {
        Graphics::DrawRect({0, 0, 1, 1}, a, {0, 0, 1, 1}, Color::white(), BlendMode::Opaque);
        return;
    }
    if (p >= 1) {
        Graphics::DrawRect({0, 0, 1, 1}, b, {0, 0, 1, 1}, Color::white(), BlendMode::Opaque);
        return;
    }
    switch (shape_) {
        case Shape::Fold: {
            // The first picture folds like a leaflet towards the left edge over the second.
            Graphics::DrawRect({0, 0, 1, 1}, b, {0, 0, 1, 1}, Color::white(), BlendMode::Opaque);
            const float w = 1 - p;
            const float shade = 1 - m.GetFloat("_Shading") * p;
            const Color shaded{shade, shade, shade, 1};
            if (mirror) {  // towards the right edge: the left half is the shaded one
                Graphics::DrawRect({1 - w, 0, w * 0.5f, 1}, a, {0, 0, 0.5f, 1}, shaded);
                Graphics::DrawRect({1 - w * 0.5f, 0, w * 0.5f, 1}, a, {0.5f, 0, 0.5f, 1},
                                   Color::white());
                break;
            }
            Graphics::DrawRect({0, 0, w * 0.5f, 1}, a, {0, 0, 0.5f, 1}, Color::white());
            Graphics::DrawRect({w * 0.5f, 0, w * 0.5f, 1}, a, {0.5f, 0, 0.5f, 1}, shaded);
            break;
        }
        case Shape::PageCurl: {
            // The page curls from the right edge to the left; its back shows as a pale flap.
            Graphics::DrawRect({0, 0, 1, 1}, b, {0, 0, 1, 1}, Color::white(), BlendMode::Opaque);
            const float radius = std::max(0.01f, m.GetFloat("_Radius"));
            const float edge = 1 - p * (1 + radius);  // where the page bends
            if (edge > 0) Graphics::DrawRect({0, 0, edge, 1}, a, {0, 0, edge, 1}, Color::white());
            const float flap =
                std::clamp(std::min(radius, 1 - edge), 0.f, std::max(0.f, edge + radius));
            if (m.GetFloat("_Shadows") > 0 && edge < 1)
                Graphics::DrawRect({std::max(0.f, edge), 0, 0.04f, 1}, nullptr, {0, 0, 1, 1},
                                   {0, 0, 0, 0.35f});
            if (flap > 0) {
                const float left = edge - flap;
                // The part beyond the bend, mirrored: its far edge lands on `left`.
                const std::array<Vector2, 4> quad{Vector2{left, 0}, Vector2{left, 1},
                                                  Vector2{edge, 1}, Vector2{edge, 0}};
                const Rect mirrored{edge + flap, 0, -flap, 1};
                Graphics::DrawQuad(a, quad, mirrored, {0.85f, 0.85f, 0.85f, 1});
            }
            break;
        }
        case Shape::Cube: {
            // A cube turning about its vertical axis: the first picture leaves to the left, the
            // second comes in from the right face.
            const float d = Distance(m.GetFloat("_Perspective"));
            const float pull = m.GetFloat("_Zoom") * std::sin(kPi * p);
            const float angle = p * kPi * 0.5f;
            const float c = std::cos(angle), s = std::sin(angle);
            auto turn = [&](float u, float w) {  // (u, w) around the cube's axis at (0.5, 0.5)
                return Vector3(0.5f + u * c + w * s, 0, 0.5f - u * s + w * c + pull);
            };
            Face front{a, {turn(-0.5f, -0.5f), turn(0.5f, -0.5f)}};
            Face right{b, {turn(0.5f, -0.5f), turn(0.5f, 0.5f)}};
            front.mirrored = right.mirrored = mirror;
            DrawSorted({front, right}, d);
            break;
        }
        case Shape::Swap: {
            // The pictures trade places: one recedes to the left, the other comes forward from
            // the right.
            const float d = Distance(m.GetFloat("_Perspective"));
            const float depth = m.GetFloat("_Depth");
            const float side = 0.6f * std::sin(kPi * p);
            Face first{a, {Vector3(-side, 0, depth * p), Vector3(1 - side, 0, depth * p)}};
            Face next{b,
                      {Vector3(side, 0, depth * (1 - p)), Vector3(1 + side, 0, depth * (1 - p))}};
            DrawSorted({first, next}, d);
            break;
        }
        case Shape::Gate: {
            // The first picture opens as two doors hinged at the screen's sides; the second
            // approaches from behind them.
            const float d = Distance(m.GetFloat("_Perspective"));
            const float depth = m.GetFloat("_Depth");
            const float angle = p * kPi * 0.5f;
            const float c = std::cos(angle), s = std::sin(angle);
            Face behind{b, {Vector3(0, 0, depth * (1 - p)), Vector3(1, 0, depth * (1 - p))}};
            Face leftDoor{a, {Vector3(0, 0, 0), Vector3(0.5f * c, 0, -0.5f * s)}, 0, 0.5f};
            Face rightDoor{a, {Vector3(1 - 0.5f * c, 0, -0.5f * s), Vector3(1, 0, 0)}, 0.5f, 1};
            DrawSorted({behind, leftDoor, rightDoor}, d);
            break;
        }
    }
}

}  // namespace engine
