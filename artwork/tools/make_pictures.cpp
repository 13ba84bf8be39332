// SPDX-License-Identifier: GPL-3.0-or-later
// make_pictures: draws the two preview pictures of the colour dialogs and
// a sample helmets bitmap, and writes them as 8-bit BMP files. Run by hand
// when the artwork changes (the build only embeds the committed files):
//
//   make_pictures OUTPUT_FOLDER [PREVIEW_FOLDER]
//
// With a preview folder it also writes each picture recoloured with a few
// teams' default colours, to look at.
//
// Every picture is a stack of shapes. Each shape has a shade ramp of
// palette entries; a shape's pixels are shaded by a light from the top
// left falling on a rounded surface raised from the shape's outline, and
// the pixels on the outline take the ramp's darkest shade. So each part
// of a recolourable picture uses only its own entries, dark to light, and
// no pixel is left to chance: the program is deterministic.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "document/defaults.h"
#include "pictures/bmp_image.h"
#include "pictures/game_pictures.h"
#include "pictures/helmet_sheet.h"
#include "pictures/palette.h"

namespace {

using namespace kelvo::pictures;

struct Ramp {
    int First;
    int Count;
};

struct Shape {
    Ramp Shades;
    std::function<bool(double x, double y)> Inside;
    // Extra tone (about -0.5..0.5) added to the light, for a shape's own
    // curvature or a gradient; nullptr adds none.
    std::function<double(double x, double y)> Tone = nullptr;
    double Bevel = 4;   // how far in from the outline the surface rises
    double Light = 1;   // how much the light shapes it
    double Base = 0.5;  // tone of a flat area
    bool Outline = true;
    // Shapes of one group (not 0) are one surface: no outline between them.
    int Group = 0;
};

class Scene {
public:
    Scene(Size size)
        : size_(size), owner_(static_cast<std::size_t>(size.Width * size.Height), -1) {}

    int Add(Shape shape) {
        shapes_.push_back(std::move(shape));
        const int id = static_cast<int>(shapes_.size()) - 1;
        for (int y = 0; y < size_.Height; ++y) {
            for (int x = 0; x < size_.Width; ++x) {
                if (shapes_[static_cast<std::size_t>(id)].Inside(x + 0.5, y + 0.5))
                    owner_[Index(x, y)] = id;
            }
        }
        return id;
    }

    void Render(BmpImage& image, std::uint8_t background) const {
        for (int y = 0; y < size_.Height; ++y) {
            for (int x = 0; x < size_.Width; ++x) image.SetPixel({x, y}, background);
        }
        for (std::size_t id = 0; id < shapes_.size(); ++id)
            RenderShape(static_cast<int>(id), image);
    }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * size_.Width + x); }
    bool Owns(int id, int x, int y) const {
        return x >= 0 && y >= 0 && x < size_.Width && y < size_.Height && owner_[Index(x, y)] == id;
    }
    bool SameSurface(int id, int owner) const {
        if (owner == id) return true;
        if (owner < 0) return false;
        const int group = shapes_[static_cast<std::size_t>(id)].Group;
        return group != 0 && shapes_[static_cast<std::size_t>(owner)].Group == group;
    }

    // Chamfer distance (in pixels) to the nearest pixel the shape does
    // not own; the picture's edge does not count as an outline.
    std::vector<double> Distances(int id) const {
        const double inf = 1e9;
        std::vector<double> d(owner_.size(), 0);
        const auto at = [&](int x, int y) -> double {
            if (x < 0 || y < 0 || x >= size_.Width || y >= size_.Height) return inf;
            return d[Index(x, y)];
        };
        for (int y = 0; y < size_.Height; ++y) {
            for (int x = 0; x < size_.Width; ++x)
                d[Index(x, y)] = SameSurface(id, owner_[Index(x, y)]) ? inf : 0;
        }
        for (int y = 0; y < size_.Height; ++y) {
            for (int x = 0; x < size_.Width; ++x) {
                double& v = d[Index(x, y)];
                if (v == 0) continue;
                v = std::min({v, at(x - 1, y) + 1, at(x, y - 1) + 1, at(x - 1, y - 1) + 1.4,
                              at(x + 1, y - 1) + 1.4});
            }
        }
        for (int y = size_.Height - 1; y >= 0; --y) {
            for (int x = size_.Width - 1; x >= 0; --x) {
                double& v = d[Index(x, y)];
                if (v == 0) continue;
                v = std::min({v, at(x + 1, y) + 1, at(x, y + 1) + 1, at(x + 1, y + 1) + 1.4,
                              at(x - 1, y + 1) + 1.4});
            }
        }
        for (double& v : d) v = std::min(v, 1e6);
        return d;
    }

    void RenderShape(int id, BmpImage& image) const {
        const Shape& shape = shapes_[static_cast<std::size_t>(id)];
        const std::vector<double> d = Distances(id);
        const auto height = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= size_.Width || y >= size_.Height) return 1.0;
            const double t = std::min(d[Index(x, y)], shape.Bevel) / shape.Bevel;
            return std::sin(t * M_PI / 2);
        };
        // Light from the top left, a little towards the viewer.
        const double lx = -0.55, ly = -0.75, lz = 0.65;
        for (int y = 0; y < size_.Height; ++y) {
            for (int x = 0; x < size_.Width; ++x) {
                if (!Owns(id, x, y)) continue;
                const double nx = -(height(x + 1, y) - height(x - 1, y)) / 2 * shape.Bevel * 0.9;
                const double ny = -(height(x, y + 1) - height(x, y - 1)) / 2 * shape.Bevel * 0.9;
                const double length = std::sqrt(nx * nx + ny * ny + 1);
                const double facing = (nx * lx + ny * ly + lz) / length - lz;  // 0 on a flat area
                double tone = shape.Base + shape.Light * facing * 0.9;
                if (shape.Tone) tone += shape.Tone(x + 0.5, y + 0.5);
                tone = std::clamp(tone, 0.0, 1.0);
                int shade = static_cast<int>(std::lround(tone * (shape.Shades.Count - 1)));
                const bool edge = d[Index(x, y)] < 1.2;
                if (shape.Outline && edge)
                    shade = 0;
                else if (shape.Outline)
                    shade = std::max(shade, 1);
                image.SetPixel({x, y}, static_cast<std::uint8_t>(shape.Shades.First + shade));
            }
        }
    }

    Size size_;
    std::vector<int> owner_;
    std::vector<Shape> shapes_;
};

// Shape helpers, in picture coordinates.
std::function<bool(double, double)> Ellipse(double cx, double cy, double rx, double ry) {
    return [=](double x, double y) {
        return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1;
    };
}

// A segment from (x1, y1) to (x2, y2) with round ends, r1 thick at the
// first end and r2 at the second.
std::function<bool(double, double)> Capsule(double x1, double y1, double x2, double y2, double r1,
                                            double r2) {
    return [=](double x, double y) {
        const double dx = x2 - x1, dy = y2 - y1;
        const double t =
            std::clamp(((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        const double px = x1 + t * dx - x, py = y1 + t * dy - y;
        const double r = r1 + (r2 - r1) * t;
        return px * px + py * py <= r * r;
    };
}

std::function<bool(double, double)> RoundedBox(double left, double top, double right, double bottom,
                                               double r) {
    return [=](double x, double y) {
        const double cx = std::clamp(x, left + r, right - r),
                     cy = std::clamp(y, top + r, bottom - r);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
}

// A polygon, by the even-odd rule.
std::function<bool(double, double)> Polygon(std::vector<std::pair<double, double>> points) {
    return [points](double x, double y) {
        bool inside = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto [xi, yi] = points[i];
            const auto [xj, yj] = points[j];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        }
        return inside;
    };
}

std::function<bool(double, double)> Union(std::vector<std::function<bool(double, double)>> parts) {
    return [parts](double x, double y) {
        return std::any_of(parts.begin(), parts.end(),
                           [&](const auto& part) { return part(x, y); });
    };
}

std::function<bool(double, double)> Minus(std::function<bool(double, double)> a,
                                          std::function<bool(double, double)> b) {
    return [=](double x, double y) { return a(x, y) && !b(x, y); };
}

Ramp Part(const PartRange& range) { return {range.First, range.Shades()}; }

// ---------------------------------------------------------------- cockpit

constexpr double Horizon = 37;

// The track runs from the vanishing point to beyond the bottom corners.
double TrackHalfWidth(double y) { return 24 + (y - Horizon) * 2.3; }

constexpr Ramp Sky{126, 17}, Trees{104, 12}, Grass{196, 14}, Asphalt{5, 9}, KerbRed{66, 14},
    KerbWhite{22, 10}, Tyre{1, 9}, Dark{2, 10}, Glass{130, 14};

// A shape without light or outline: ground, sky, reflections.
Shape Flat(Ramp ramp, std::function<bool(double, double)> inside,
           std::function<double(double, double)> tone) {
    return Shape{ramp, std::move(inside), std::move(tone), 1, 0, 0, false};
}

// Sky, hills, grass and the track with its kerbs.
void AddScenery(Scene& scene) {
    scene.Add(Flat(
        Sky, [](double, double y) { return y < Horizon + 2; },
        [](double, double y) { return 0.35 + 0.6 * (y / Horizon); }));
    // Far hills and a tree line along the horizon.
    scene.Add(Flat(
        Trees,
        [](double x, double y) {
            return y >= Horizon - 6 - 3 * std::sin(x / 23) - 2 * std::sin(x / 7.3 + 1) &&
                   y < Horizon + 3;
        },
        [](double x, double y) {
            return 0.2 + 0.25 * std::sin(x / 11) * 0.5 + 0.03 * (y - Horizon + 6);
        }));
    scene.Add(Flat(
        Grass, [](double, double y) { return y >= Horizon + 2; },
        [](double, double y) { return 0.75 - 0.45 * (y - Horizon) / 70; }));
    scene.Add(Flat(
        Asphalt,
        [](double x, double y) {
            return y >= Horizon + 2 && std::abs(x - 160) < TrackHalfWidth(y);
        },
        [](double, double y) { return 0.75 - 0.5 * (y - Horizon) / 70; }));
    // Kerbs along both edges, red and white blocks that grow nearer.
    const auto kerb = [](bool red) {
        return [red](double x, double y) {
            if (y < Horizon + 2) return false;
            const double half = TrackHalfWidth(y), width = 2 + (y - Horizon) * 0.35;
            const double off = std::abs(x - 160);
            if (off < half - width || off >= half) return false;
            const bool redBlock =
                static_cast<int>(std::floor(std::log(y - Horizon + 1) * 6)) % 2 == 0;
            return redBlock == red;
        };
    };
    scene.Add(
        Flat(KerbRed, kerb(true), [](double, double y) { return 0.8 - 0.4 * (y - Horizon) / 70; }));
    scene.Add(Flat(KerbWhite, kerb(false),
                   [](double, double y) { return 0.95 - 0.3 * (y - Horizon) / 70; }));
}

// The front wing far ahead beyond the nose.
void AddFrontWing(Scene& scene) {
    // Front wing: a main plane between the wheels with an end plate at
    // each end, far ahead beyond the nose.
    const PartRange wing = CockpitParts[2];
    scene.Add(Shape{Part(wing),
                    Union({RoundedBox(74, 55, 246, 63, 3), RoundedBox(70, 48, 80, 66, 2),
                           RoundedBox(240, 48, 250, 66, 2)}),
                    [](double, double y) { return 0.15 - 0.03 * (y - 55); }, 3, 1, 0.55});
}

// The front wheels on their suspension.
void AddFrontWheels(Scene& scene) {
    // Front tyres, their tops and inner sides seen over the suspension.
    for (const double cx : {50.0, 270.0}) {
        scene.Add(Shape{Tyre, RoundedBox(cx - 20, 40, cx + 20, 92, 13),
                        [cx](double x, double y) {
                            const double tread = std::fmod(y - 40, 7) < 1.5 ? -0.1 : 0;
                            return tread + 0.35 * std::cos((x - cx) / 20 * M_PI / 2) - 0.2;
                        },
                        6, 1, 0.45});
        // Suspension arms from the body to the wheel.
        const double side = cx < 160 ? 1 : -1;
        scene.Add(Shape{Dark,
                        Union({Capsule(cx + side * 16, 68, 160 - side * 30, 74, 1.6, 2.2),
                               Capsule(cx + side * 16, 62, 160 - side * 30, 64, 1.4, 2.0)}),
                        nullptr, 2, 1, 0.4});
    }
}

// The nose and the cockpit sides, whose top edge is the rim.
void AddBody(Scene& scene) {
    // The body: the nose running forward to the wing and the cockpit
    // sides rising towards the driver; its top edge is the rim.
    const PartRange rim = CockpitParts[0];
    const auto sides = [](double x, double y) {
        const double off = std::abs(x - 160) / 160;
        return y >= 76 + 28 * std::pow(1 - off, 2.0);
    };
    const auto nose = Polygon({{146, 53}, {174, 53}, {206, 107}, {114, 107}});
    scene.Add(Shape{Part(rim), Union({sides, nose, Ellipse(160, 54, 15, 4)}),
                    [](double x, double y) {
                        // Rounded across the nose, darker towards the driver.
                        const double across = std::abs(x - 160) / (14 + (y - 53) * 0.9);
                        const double crown = across < 1 ? 0.25 * std::cos(across * M_PI / 2) : 0;
                        return crown - 0.15 * (y - 76) / 31;
                    },
                    5, 1, 0.55});
}

// The padding and the steering wheel at the bottom.
void AddCockpitInside(Scene& scene) {
    // The cockpit opening's padding and the steering wheel at the bottom.
    scene.Add(Shape{Dark, Ellipse(160, 112, 70, 14),
                    [](double, double y) { return -0.01 * (y - 98); }, 3, 1, 0.35});
    scene.Add(Shape{Dark,
                    Union({Minus(Ellipse(160, 112, 44, 16), Ellipse(160, 113, 34, 10)),
                           RoundedBox(146, 99, 174, 108, 3)}),
                    nullptr, 3, 1, 0.55});
    scene.Add(Shape{Glass, RoundedBox(151, 101, 169, 106, 1),
                    [](double x, double) { return 0.15 - 0.02 * (x - 151); }, 1, 0, 0.35});
}

// The two mirrors on their stalks.
void AddMirrors(Scene& scene) {
    // Mirrors on stalks above the sides: the housing around a glass that
    // shows the track behind.
    const PartRange mirrors = CockpitParts[1];
    for (const double cx : {26.0, 294.0}) {
        const double side = cx < 160 ? 1 : -1;
        scene.Add(Shape{Dark, Capsule(cx + side * 4, 40, cx + side * 8, 80, 1.8, 2.6), nullptr, 2,
                        1, 0.45});
        scene.Add(Shape{Part(mirrors), RoundedBox(cx - 22, 22, cx + 22, 42, 7),
                        [](double, double y) { return 0.1 - 0.012 * (y - 22); }, 6, 1, 0.6});
        scene.Add(Shape{
            Glass, RoundedBox(cx - 17 - side, 26, cx + 17 - side, 38, 4),
            [](double x, double y) { return 0.25 - 0.03 * (y - 26) - 0.004 * std::abs(x - 160); },
            3, 0.6, 0.55});
        // The track behind in the glass: a grey band below a green one.
        scene.Add(Flat(Grass, RoundedBox(cx - 15 - side, 32, cx + 15 - side, 36, 1),
                       [](double, double) { return 0.45; }));
        scene.Add(Flat(Asphalt,
                       Polygon({{cx - 6 - side, 32},
                                {cx + 6 - side, 32},
                                {cx + 12 - side, 36},
                                {cx - 12 - side, 36}}),
                       [](double, double) { return 0.6; }));
    }
}

BmpImage DrawCockpit() {
    Scene scene(CockpitSize);
    AddScenery(scene);
    AddFrontWing(scene);
    AddFrontWheels(scene);
    AddBody(scene);
    AddCockpitInside(scene);
    AddMirrors(scene);
    BmpImage image = BmpImage::Blank(CockpitSize, GamePalette());
    scene.Render(image, 0);
    return image;
}

// --------------------------------------------------------------- pit crew

struct Pose {
    double Centre;
    // Shoulder, elbow and hand of the viewer's left and right arm.
    double LeftElbowX, LeftElbowY, LeftHandX, LeftHandY;
    double RightElbowX, RightElbowY, RightHandX, RightHandY;
    double Stance;  // feet apart
};

void AddMechanic(Scene& scene, const Pose& pose) {
    const auto part = [](int k) { return Part(PitCrewParts[static_cast<std::size_t>(k)]); };
    enum {
        Shoes = 2,
        Trousers,
        WideStripe,
        TightStripe,
        LeftChest,
        RightChest,
        Shoulders,
        RightArm,
        RightForearm,
        LeftArm,
        LeftForearm,
        Gloves,
        FaceMask,
        TeamSign
    };
    const double c = pose.Centre;
    const auto vertical = [](double top, double bottom) {
        return [=](double, double y) { return 0.12 - 0.25 * (y - top) / (bottom - top); };
    };

    // Legs, shoes, and the thin stripe down the outside of each leg.
    for (const double side : {-1.0, 1.0}) {
        const double hip = c + side * 7, foot = c + side * pose.Stance;
        scene.Add(Shape{part(Trousers), Capsule(hip, 104, foot, 176, 7.5, 6), vertical(100, 180), 5,
                        1, 0.55});
        scene.Add(Shape{part(TightStripe),
                        Capsule(hip + side * 5.5, 108, foot + side * 4.5, 172, 1.3, 1.3), nullptr,
                        2, 0.6, 0.7, false});
        scene.Add(Shape{part(Shoes), Ellipse(foot + side * 3, 182, 10, 5), nullptr, 4, 1, 0.5});
    }
    scene.Add(Shape{part(Trousers), RoundedBox(c - 16, 96, c + 16, 114, 5), vertical(96, 114), 5, 1,
                    0.55});

    // Upper arms behind the chest, then the chest halves and the stripe.
    const double shoulderY = 44;
    scene.Add(Shape{part(LeftArm),
                    Capsule(c - 17, shoulderY, pose.LeftElbowX, pose.LeftElbowY, 6.5, 5.5), nullptr,
                    5, 1, 0.55});
    scene.Add(Shape{part(RightArm),
                    Capsule(c + 17, shoulderY, pose.RightElbowX, pose.RightElbowY, 6.5, 5.5),
                    nullptr, 5, 1, 0.55});
    const auto torso = Union({RoundedBox(c - 19, 38, c + 19, 60, 8),
                              Polygon({{c - 19, 50}, {c + 19, 50}, {c + 16, 102}, {c - 16, 102}})});
    // The two halves of the chest are one surface: a group per mechanic.
    const int chest = static_cast<int>(c);
    scene.Add(Shape{part(LeftChest), [=](double x, double y) { return x < c && torso(x, y); },
                    vertical(38, 102), 6, 1, 0.55, true, chest});
    scene.Add(Shape{part(RightChest), [=](double x, double y) { return x >= c && torso(x, y); },
                    vertical(38, 102), 6, 1, 0.55, true, chest});
    scene.Add(Shape{part(WideStripe),
                    [=](double x, double y) { return y >= 72 && y < 82 && torso(x, y); },
                    [](double x, double) { return 0.1 * std::cos(x / 9); }, 3, 1, 0.6});
    scene.Add(
        Shape{part(Shoulders), Union({RoundedBox(c - 22, 36, c + 22, 48, 6)}), nullptr, 5, 1, 0.6});
    scene.Add(Shape{part(TeamSign), Union({Ellipse(c + 9, 60, 5.5, 5.5)}), nullptr, 3, 1, 0.6});

    // Forearms and gloves in front of the body.
    scene.Add(
        Shape{part(LeftForearm),
              Capsule(pose.LeftElbowX, pose.LeftElbowY, pose.LeftHandX, pose.LeftHandY, 5.2, 4.2),
              nullptr, 4, 1, 0.55});
    scene.Add(Shape{
        part(RightForearm),
        Capsule(pose.RightElbowX, pose.RightElbowY, pose.RightHandX, pose.RightHandY, 5.2, 4.2),
        nullptr, 4, 1, 0.55});
    scene.Add(Shape{part(Gloves), Ellipse(pose.LeftHandX, pose.LeftHandY + 2, 5.5, 6), nullptr, 4,
                    1, 0.55});
    scene.Add(Shape{part(Gloves), Ellipse(pose.RightHandX, pose.RightHandY + 2, 5.5, 6), nullptr, 4,
                    1, 0.55});

    // The head in its fireproof mask, with the neck, and the eye slit.
    scene.Add(Shape{part(FaceMask),
                    Union({Ellipse(c, 21, 11, 13), RoundedBox(c - 6, 28, c + 6, 40, 3)}),
                    [=](double, double y) { return 0.08 - 0.006 * (y - 10); }, 6, 1, 0.6});
    scene.Add(
        Shape{part(FaceMask), RoundedBox(c - 7, 17, c + 7, 20, 1.5), nullptr, 1, 0, 0.12, false});
}

BmpImage DrawPitCrew() {
    Scene scene(PitCrewSize);
    // The left mechanic stands with his hands on the trolley's handle; the
    // right one gives a thumbs-up.
    AddMechanic(scene, {33, 22, 78, 26, 104, 56, 80, 60, 108, 9});
    AddMechanic(scene, {97, 76, 72, 74, 98, 116, 60, 112, 30, 8});

    const auto part = [](int k) { return Part(PitCrewParts[static_cast<std::size_t>(k)]); };
    // A wheel trolley in front of their legs: handle, platform, wheels.
    scene.Add(Shape{part(0), Capsule(61, 117, 72, 170, 2.2, 2.4), nullptr, 2, 1, 0.6});
    scene.Add(Shape{part(1), RoundedBox(52, 166, 118, 180, 4),
                    [](double, double y) { return 0.15 - 0.02 * (y - 166); }, 5, 1, 0.6});
    scene.Add(Shape{part(1), RoundedBox(92, 148, 114, 168, 4), nullptr, 5, 1, 0.65});
    for (const double cx : {62.0, 108.0}) {
        scene.Add(Shape{part(0), Ellipse(cx, 186, 8, 8), nullptr, 5, 1, 0.45});
        scene.Add(Shape{part(1), Ellipse(cx, 186, 3, 3), nullptr, 2, 1, 0.6});
    }

    BmpImage image = BmpImage::Blank(PitCrewSize, CrewPalette());
    scene.Render(image, PitCrewBackgroundEntry);
    return image;
}

// ---------------------------------------------------------------- helmets

// Ramps of the helmet palette (entries 1..191), light enough to show a
// stripe on, and one design per helmet.
constexpr Ramp HelmetRamps[] = {
    {12, 20},   // white
    {32, 16},   // red
    {48, 16},   // yellow
    {124, 20},  // light blue
    {144, 20},  // blue
    {104, 20},  // green
    {64, 20},   // pink red
    {164, 12},  // olive
    {176, 10},  // beige
    {1, 12},    // black
};

// A helmet seen from its left and from its right side, side by side in
// its cell, as a player looks at it in a paddock.
void DrawHelmet(BmpImage& sheet, Point at, int h) {
    const Ramp base = HelmetRamps[h % 10];
    const int second = (h * 3 + 1 + h / 10) % 10;
    const Ramp stripe = HelmetRamps[second == h % 10 ? (h + 5) % 10 : second];
    const int pattern = (h / 2 + h) % 4;
    Scene scene(HelmetSize);
    for (const double facing : {-1.0, 1.0}) {
        const double cx = facing < 0 ? 18.5 : 55.5;
        // The dome, a little longer at the back, and the chin guard.
        const auto shell = Union(
            {Ellipse(cx - facing * 1.5, 8, 16, 7.4), RoundedBox(cx - 14, 8, cx + 14, 14.6, 3)});
        const auto band = [pattern, cx, facing](double x, double y) {
            const double along = (x - cx) * facing;  // towards the visor
            switch (pattern) {
                case 0:
                    return y >= 5.5 && y < 9;  // a band round the helmet
                case 1:
                    return along - y * 1.2 > -12 &&
                           along - y * 1.2 < -5;  // a sash from the crown back
                case 2:
                    return y < 4.5;  // a crown
                default:
                    return std::abs(along + 7) < 2.5;  // a ring behind the visor
            }
        };
        const auto vertical = [](double, double y) { return 0.22 - 0.04 * y; };
        scene.Add(Shape{base, shell, vertical, 4, 1, 0.55});
        scene.Add(Shape{stripe, [=](double x, double y) { return shell(x, y) && band(x, y); },
                        vertical, 2, 0.7, 0.6});
        // The visor at the front, dark with a sheen towards the top.
        const double front = cx + facing * 13.5, back = cx + facing * 3;
        scene.Add(Shape{{1, 12},
                        RoundedBox(std::min(front, back), 5, std::max(front, back), 10, 2),
                        [](double, double y) { return 0.3 - 0.06 * (y - 5); },
                        2,
                        1,
                        0.3});
    }
    BmpImage cell = BmpImage::Blank(HelmetSize, HelmetPalette());
    scene.Render(cell, 0);
    CopyCell(cell, {0, 0}, sheet, at, HelmetSize);
}

BmpImage DrawHelmets() {
    BmpImage sheet = BlankHelmetsFile();
    for (int h = 0; h < HelmetCount; ++h) DrawHelmet(sheet, FileCellPlace(h), h);
    return sheet;
}

// --------------------------------------------------------------- writing

bool Write(const std::string& path, const BmpImage& image) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(image.Bytes().data()),
              static_cast<std::streamsize>(image.Bytes().size()));
    out.close();
    std::printf("%s %s\n", out ? "wrote" : "could not write", path.c_str());
    return static_cast<bool>(out);
}

RecolorablePicture Recoloured(const BmpImage& image, const std::vector<PartRange>& parts,
                              const std::vector<unsigned>& values) {
    RecolorablePicture picture(image, parts);
    for (std::size_t p = 0; p < parts.size(); ++p) picture.Apply(p, values[p]);
    return picture;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_pictures OUTPUT_FOLDER [PREVIEW_FOLDER]\n");
        return 2;
    }
    const std::string out = argv[1];
    const BmpImage cockpit = DrawCockpit();
    const BmpImage crew = DrawPitCrew();
    bool ok = Write(out + "/cockpit.bmp", cockpit) && Write(out + "/pit_crew.bmp", crew) &&
              Write(out + "/sample_helmets.bmp", DrawHelmets());
    if (argc > 2) {
        const std::string preview = argv[2];
        const std::vector<PartRange> cockpitParts(CockpitParts.begin(), CockpitParts.end());
        const std::vector<PartRange> crewParts(PitCrewParts.begin(), PitCrewParts.end());
        for (const int team : {0, 2, 4, 6, 8, 10}) {
            const auto& colors =
                kelvo::DefaultGameOptions.CockpitColors[static_cast<std::size_t>(team)];
            ok &= Write(
                preview + "/cockpit-team" + std::to_string(team + 1) + ".bmp",
                Recoloured(cockpit, cockpitParts, {colors.Cockpit, colors.Mirrors, colors.Wing})
                    .Image());
            const auto& crewColors = kelvo::DefaultPitCrewColors[static_cast<std::size_t>(team)];
            ok &= Write(preview + "/crew-team" + std::to_string(team + 1) + ".bmp",
                        Recoloured(crew, crewParts,
                                   std::vector<unsigned>(crewColors.begin(), crewColors.end()))
                            .Image());
        }
    }
    return ok ? 0 : 1;
}
