layout(location = 0) in vec3 aPosition;

uniform mat4 uToShadow;

void main() {
    gl_Position = vec4((uToShadow * vec4(aPosition, 1.0)).xyz * 2.0 - 1.0, 1.0);
}
