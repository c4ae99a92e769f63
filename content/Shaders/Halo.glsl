// A pulsing rim of light around a picture, and a wash of the same light over it. The picture needs an empty margin of
// _Width pixels.
uniform vec4 _Color;
uniform float _Width;
uniform float _Rate; // Pulses a second.
uniform float _Wash;

vec4 Shade() {
    vec4 color = texture(picture, uv) * tint;
    float pulse = 0.5 + 0.5 * sin(6.2832 * _Rate * time);
    vec2 reach = _Width * (0.65 + 0.35 * pulse) / vec2(textureSize(picture, 0));

    float rim = 0.0;
    for (int tap = 0; tap < 8; ++tap) {
        float angle = 0.7854 * float(tap);
        rim = max(rim, texture(picture, uv + reach * vec2(cos(angle), sin(angle))).a);
    }

    // The wash keeps the picture's light and shade, where a flat colour would turn it grey.
    float lightness = max(color.r, max(color.g, color.b));
    color.rgb = mix(color.rgb, _Color.rgb * min(1.35 * lightness, color.a), _Wash * pulse);
    return color + vec4(_Color.rgb, 1.0) * rim * tint.a * (1.0 - color.a);
}
