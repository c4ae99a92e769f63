// A memory whose frequency is not yet found: the picture wavers sideways in slow bands, more the further off it is.
uniform float weight;

vec4 Shade() {
    float wave = 0.6 * sin(uv.y * 58.0 + time * 2.6) + 0.4 * sin(uv.y * 15.0 - time * 1.1);
    return texture(picture, uv + vec2(wave * 0.02 * weight, 0.0));
}
