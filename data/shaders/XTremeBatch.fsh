// Batch and line fragment shader: the texel times the vertex colour. Batch
// texture coordinates may be negative (t = -v); the texture's repeat wrap
// folds them back into the image.
#version 110

uniform sampler2D texture0;

varying vec4 fragColor;
varying vec2 fragTexcoord;

void main()
{
    gl_FragColor = texture2D(texture0, fragTexcoord) * fragColor;
}
