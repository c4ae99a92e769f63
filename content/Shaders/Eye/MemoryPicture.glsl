// A memory as it surfaces over the eye: it wavers in and unfolds from a thin line.
uniform float _FullDistortionFade; // 0 not there, 1 fully there; until it is, the picture wavers like heat haze.
uniform float _SqueezePower;       // 0 the whole picture; higher draws it in toward its middle line, 18 to half its height.

vec4 Shade() {
    float fade = clamp(_FullDistortionFade, 0.0, 1.0);
    float y = uv.y - 0.5;
    float squeeze = 1.0 + max(_SqueezePower, 0.0) * 0.06;
    vec2 place = vec2(uv.x, 0.5 + y * squeeze);
    place.x += sin(uv.y * 40.0 + time * 7.0) * 0.02 * (1.0 - fade);
    if (place.y < 0.0 || place.y > 1.0)
        return vec4(0.0);
    vec4 color = texture(picture, place);
    float edge = smoothstep(0.0, 0.08, min(min(place.x, 1.0 - place.x), min(place.y, 1.0 - place.y)));
    return color * tint * fade * edge;
}
