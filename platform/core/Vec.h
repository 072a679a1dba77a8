#pragma once

#include <cmath>

namespace bt {

// Small value types shared by every layer: points in world or canvas units, colours.
struct Vec2 {
    float x = 0;
    float y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y); }
    [[nodiscard]] Vec2 Normalized() const {
        float l = Length();
        return l > 0 ? Vec2{x / l, y / l} : Vec2{};
    }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3, Vec3) = default;
    [[nodiscard]] Vec2 xy() const { return {x, y}; }
};

// Colour with components in 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    friend bool operator==(Color, Color) = default;
    // 0xRRGGBB or 0xRRGGBBAA written as text elsewhere; this builds from bytes.
    static constexpr Color FromRgb(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
                alpha};
    }
};

inline constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

}  // namespace bt
