// A product on the conveyor. _AddColorFade, from 0 to 1, marks the one the panel shows with a brass rim and a lift.
uniform float _AddColorFade;

vec4 Shade() {
    vec4 color = texture(picture, uv) * tint;
    vec2 reach = 7.0 / vec2(textureSize(picture, 0));
    float rim = 0.0;
    for (int tap = 0; tap < 8; ++tap) {
        float angle = 0.7854 * float(tap);
        rim = max(rim, texture(picture, uv + reach * vec2(cos(angle), sin(angle))).a);
    }
    color.rgb += color.a * 0.18 * _AddColorFade;
    return color + vec4(1.0, 0.851, 0.541, 1.0) * rim * (1.0 - color.a) * _AddColorFade;
}
