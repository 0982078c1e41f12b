// Softens the stair-steps along the edges of the world's picture, which is drawn with one sample a pixel.
// Each corner sample lands between four pixels, so that four reads see the whole neighbourhood; where they differ,
// the pixel is blended with its neighbours along the edge and not across it.
uniform sampler2D uPicture;
uniform vec2 uPixel;  // one pixel, in texture coordinates

in vec2 vUv;
out vec4 oColor;

const vec3 kLuma = vec3(0.3, 0.59, 0.11);
const float kReach = 3.0;        // pixels along the edge, at the most
const float kFlatContrast = 0.05;  // too little difference to be an edge worth softening

void main() {
    float nw = dot(texture(uPicture, vUv + vec2(-0.5, 0.5) * uPixel).rgb, kLuma);
    float ne = dot(texture(uPicture, vUv + vec2(0.5, 0.5) * uPixel).rgb, kLuma);
    float sw = dot(texture(uPicture, vUv + vec2(-0.5, -0.5) * uPixel).rgb, kLuma);
    float se = dot(texture(uPicture, vUv + vec2(0.5, -0.5) * uPixel).rgb, kLuma);

    // Across the edge is where the brightness changes most; along it, at right angles, it changes least.
    vec2 across = vec2((ne + se) - (nw + sw), (nw + ne) - (sw + se));
    float contrast = max(max(nw, ne), max(sw, se)) - min(min(nw, ne), min(sw, se));
    vec2 along = vec2(-across.y, across.x) / (min(abs(across.x), abs(across.y)) + 0.25 * contrast + 1e-4);
    along = clamp(along, -kReach, kReach) * step(kFlatContrast, contrast) * 0.5 * uPixel;

    oColor = 0.5 * (texture(uPicture, vUv + along) + texture(uPicture, vUv - along));
}
