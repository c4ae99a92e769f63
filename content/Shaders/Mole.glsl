// A board module that can light as a mole. _SineGlowFade turns on a slow glow that breathes over the picture, like
// the lamps of a pinball table between plays; _AddColorFade lays _AddColorColor over it, keeping its light and shade,
// and rings it with a halo of the same colour. The picture needs an empty margin of 9 pixels for the halo.
uniform float _SineGlowFade;
uniform float _AddColorFade;
uniform vec4 _AddColorColor;

vec4 Shade() {
    vec4 color = texture(picture, uv) * tint;
    float lightness = max(color.r, max(color.g, color.b));
    color.rgb = mix(color.rgb, _AddColorColor.rgb * min(1.4 * lightness + 0.15, 1.0) * color.a, 0.7 * _AddColorFade);
    float breath = 0.5 + 0.5 * sin(3.1416 * time);
    color += vec4(vec3(0.349, 0.941, 0.816) * color.a, 0.0) * _SineGlowFade * (0.05 + 0.12 * breath);

    vec2 reach = 9.0 / vec2(textureSize(picture, 0));
    float rim = 0.0;
    for (int tap = 0; tap < 8; ++tap) {
        float angle = 0.7854 * float(tap);
        rim = max(rim, texture(picture, uv + reach * vec2(cos(angle), sin(angle))).a);
    }
    float halo = rim * (1.0 - color.a) * _AddColorFade * (0.55 + 0.25 * breath);
    return color + vec4(_AddColorColor.rgb, 1.0) * halo * tint.a;
}
