// The picture behind a pane with up to twelve impacts, one to each cell of a grid of four by three.
// _MainTex2 is one impact: red is the gleam of a crack, green and blue say which way a shard bends the view.
uniform sampler2D _MainTex2;
uniform float _Value; // of all the damage, from 0 to 1
uniform float _Bullet_1, _Bullet_2, _Bullet_3, _Bullet_4, _Bullet_5, _Bullet_6; // how far each impact has spread
uniform float _Bullet_7, _Bullet_8, _Bullet_9, _Bullet_10, _Bullet_11, _Bullet_12;

const vec2 kGrid = vec2(4.0, 3.0);
const vec2 kCellShape = vec2(4.0 / 3.0, 1.0);

float Spread(vec2 cell) {
    mat3x4 rows = mat3x4(_Bullet_1, _Bullet_2, _Bullet_3, _Bullet_4, _Bullet_5, _Bullet_6, _Bullet_7, _Bullet_8,
                         _Bullet_9, _Bullet_10, _Bullet_11, _Bullet_12);
    return rows[int(cell.y)][int(cell.x)];
}

vec4 Shade() {
    vec2 cell = min(floor(uv * kGrid), kGrid - 1.0);
    vec3 chance = fract(vec3(0.618, 0.377, 0.854) * (cell.x + cell.y * kGrid.x + 1.0));
    float size = mix(0.6, 1.0, chance.z);
    vec2 centre = (chance.yx - 0.5) * (kCellShape - size);
    vec2 point = ((uv * kGrid - cell - 0.5) * kCellShape - centre) / size;

    float turn = 6.283 * chance.x;
    vec4 glass = texture(_MainTex2, mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * point + 0.5);
    glass *= _Value * step(2.0 * length(point) + 0.001, Spread(cell));

    vec4 color = texture(picture, uv + (glass.gb - 0.5 * glass.a) * 0.025);
    return vec4(mix(color.rgb, vec3(0.96, 0.98, 1.0), glass.r), color.a);
}
