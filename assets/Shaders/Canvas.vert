layout(location = 0) in vec2 aPosition;  // pixels
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aEdge;
layout(location = 4) in float aSharpness;

uniform mat4 uProjection;

out vec2 vUv;
out vec4 vColor;
flat out vec2 vInk;

void main() {
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vInk = vec2(aEdge, aSharpness);
}
