// Imagination: the hues turn warmer and fuller and the bright parts glow. The four taps around each point, a few pixels
// of the whole picture away at whatever size this is drawn, are a soft glow.
uniform float weight; // 0 the picture as it was, 1 the whole lift.

vec3 Saturate(vec3 color, float amount) {
    float grey = dot(color, vec3(0.299, 0.587, 0.114));
    return clamp(mix(vec3(grey), color, amount), 0.0, 1.0);
}

vec4 Shade() {
    const vec2 step = vec2(0.003, 0.0056);
    vec4 color = texture(picture, uv);
    vec3 glow = (texture(picture, uv + vec2(step.x, step.y)).rgb + texture(picture, uv - vec2(step.x, step.y)).rgb +
                 texture(picture, uv + vec2(step.x, -step.y)).rgb + texture(picture, uv - vec2(step.x, -step.y)).rgb) /
                4.0;
    vec3 lifted = Saturate(color.rgb * vec3(1.12, 1.0, 0.9), 1.6) + max(glow - 0.45, 0.0) * vec3(1.0, 0.85, 0.55);
    return vec4(mix(color.rgb, min(lifted, 1.0), clamp(weight, 0.0, 1.0)), color.a);
}
