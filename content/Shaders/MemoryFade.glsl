// The memory's picture comes out of grey from left to right as _DirectionalDistortionFade rises from -15 to 0.
uniform float _DirectionalDistortionFade;

vec4 Shade() {
    vec4 color = texture(picture, uv) * tint;
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    float front = 1.0 + _DirectionalDistortionFade / 15.0 * 1.2; // from -0.2 to 1
    float shown = 1.0 - smoothstep(front - 0.2, front, uv.x);
    return vec4(mix(vec3(grey) * vec3(1.05, 0.95, 0.8), color.rgb, max(shown, step(0.0, _DirectionalDistortionFade))), color.a);
}
