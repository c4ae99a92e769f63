// A product on the conveyor. _AddColorFade, from 0 to 1, marks the one the panel shows with a broad brass rim and a
// lift, plain enough to find again on a moving belt among parts of the same colour.
uniform float _AddColorFade;

vec4 Shade() {
    vec4 color = texture(picture, uv) * tint;
    vec2 texel = 1.0 / vec2(textureSize(picture, 0));
    float rim = 0.0;
    for (int ring = 1; ring <= 2; ++ring) {
        for (int tap = 0; tap < 12; ++tap) {
            float angle = 0.5236 * float(tap);
            vec2 reach = 6.0 * float(ring) * texel;
            rim = max(rim, texture(picture, uv + reach * vec2(cos(angle), sin(angle))).a);
        }
    }
    color.rgb += color.a * 0.25 * _AddColorFade;
    return color + vec4(1.0, 0.851, 0.541, 1.0) * rim * (1.0 - color.a) * _AddColorFade;
}
