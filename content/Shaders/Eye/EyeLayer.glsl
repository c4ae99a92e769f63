// A layer of something that the patient looks at. The same shader draws the front, back and wrong-colour layers; the
// materials set which parameters they use.
uniform float _SourceGlowDissolveFade; // 0 the colour gone, 1 all there; between, colour burns in at a glowing edge.
uniform float _GaussianBlurFade;       // 0 sharp, 1 fully blurred.
uniform float _UVDistortFade;          // 0 still, 1 the layer ripples at its strongest.
uniform float _Alpha;                  // How much of the layer shows.
uniform float _BlurRadius;             // In pixels of the sprite, at a blur of 1.

vec4 Sample(vec2 place) {
    if (_GaussianBlurFade < 0.01)
        return texture(picture, place);
    vec2 reach = _GaussianBlurFade * _BlurRadius / vec2(textureSize(picture, 0));
    vec4 sum = texture(picture, place) * 0.2;
    sum += (texture(picture, place + vec2(reach.x, 0.0)) + texture(picture, place - vec2(reach.x, 0.0)) +
            texture(picture, place + vec2(0.0, reach.y)) + texture(picture, place - vec2(0.0, reach.y))) * 0.12;
    sum += (texture(picture, place + reach * 0.7) + texture(picture, place - reach * 0.7) +
            texture(picture, place + vec2(reach.x, -reach.y) * 0.7) + texture(picture, place - vec2(reach.x, -reach.y) * 0.7)) * 0.08;
    return sum;
}

// The ripple and the dissolve stand behind tests of their parameters, so that a layer at rest compiles to a plain one.
vec4 Shade() {
    vec2 place = uv;
    if (_UVDistortFade != 0.0)
        place += vec2(sin(uv.y * 30.0 + time * 5.0), cos(uv.x * 26.0 + time * 4.0)) * 0.012 * _UVDistortFade;
    vec4 color = Sample(place);
    vec3 rgb = color.rgb;
    if (_SourceGlowDissolveFade < 1.0) { // At 1 and above every grain is coloured, and no edge glows.
        float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
        float grain = fract(sin(dot(floor(uv * 48.0), vec2(12.99, 78.23))) * 43758.55);
        float fade = clamp(_SourceGlowDissolveFade, 0.0, 1.0);
        float colored = smoothstep(grain - 0.08, grain + 0.08, fade * 1.16 - 0.08);
        float edge = (1.0 - abs(colored * 2.0 - 1.0)) * step(0.01, fade) * step(fade, 0.99);
        rgb = mix(vec3(grey) * vec3(0.92, 0.95, 1.0), color.rgb, colored);
        rgb += vec3(1.0, 0.85, 0.54) * edge * color.a * 0.6;
    }
    return vec4(rgb, color.a) * tint * clamp(_Alpha, 0.0, 1.0);
}
