// Memory: the picture turns sepia, darkens at its edges and sways slowly, like an old film.
uniform float weight; // 0 the picture as it was, 1 the whole look.

vec4 Shade() {
    float amount = clamp(weight, 0.0, 1.0);
    vec2 sway = vec2(sin(uv.y * 9.0 + time * 0.8), cos(uv.x * 7.0 + time * 0.6)) * 0.006 * amount;
    vec4 color = texture(picture, uv + sway);
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    vec3 sepia = vec3(grey * 1.07 + 0.05, grey * 0.86 + 0.03, grey * 0.62);
    float edge = 1.0 - 0.55 * smoothstep(0.35, 0.75, length(uv - 0.5));
    return vec4(mix(color.rgb, min(sepia, 1.0) * edge, amount), color.a);
}
