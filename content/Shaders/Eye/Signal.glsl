// The look of a signal screen: the picture in two tones, screen black and signal teal, by its brightness.
uniform float weight; // 0 the picture as it was, 1 only the two tones.

vec4 Shade() {
    vec4 color = texture(picture, uv);
    float brightness = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    vec3 tones = mix(vec3(0.047, 0.165, 0.165), vec3(0.349, 0.941, 0.816), smoothstep(0.05, 0.7, brightness));
    return vec4(mix(color.rgb, tones, clamp(weight, 0.0, 1.0)), color.a);
}
