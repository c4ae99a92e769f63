// A board module that can light as a mole. _SineGlowFade turns on a slow glow that breathes over the picture, like
// the lamps of a pinball table between plays; _AddColorFade lays _AddColorColor over it, keeping its light and shade.
uniform float _SineGlowFade;
uniform float _AddColorFade;
uniform vec4 _AddColorColor;

vec4 Shade() {
    vec4 color = texture(picture, uv) * tint;
    float lightness = max(color.r, max(color.g, color.b));
    color.rgb = mix(color.rgb, _AddColorColor.rgb * min(1.4 * lightness + 0.15, 1.0) * color.a, 0.7 * _AddColorFade);
    float breath = 0.5 + 0.5 * sin(3.1416 * time);
    return color + vec4(vec3(0.349, 0.941, 0.816) * color.a, 0.0) * _SineGlowFade * (0.05 + 0.12 * breath);
}
